// Frame-thread cost of the preference store. A frame that sets 200 keys and commits must
// stay far below a frame budget (aim: 50 us median), whatever the disk is doing, because
// the commit itself happens on the writer thread.
// Run: build/bench/prefs_bench --benchmark_repetitions=5

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splitstone-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("stage." + std::to_string(i) + ".best");
    return keys;
}

std::unique_ptr<engine::PrefsStore> OpenStore(const BenchFolder& folder) {
    engine::Log::SetLevel(engine::ELogLevel::Warning);
    engine::PrefsDef def;
    def.folder = folder.path;
    return engine::PrefsStore::Open(def);
}

// What the frame thread pays: 200 sets (new values every frame, so none is skipped) and
// the hand-over to the writer thread.
void BM_FrameSet200AndCommit(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenStore(folder);
    if (!store->IsPersistent()) state.SkipWithError("store is not persistent");
    const auto keys = Keys(200);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i % 4 == 0) store->SetFloat(keys[i], static_cast<float>(frame) * 0.5f);
            else if (i % 4 == 1) store->SetString(keys[i], "run " + std::to_string(frame));
            else store->SetInt(keys[i], frame + static_cast<int>(i));
        }
        benchmark::DoNotOptimize(store->CommitFrame());
    }
    store->Flush();
}
BENCHMARK(BM_FrameSet200AndCommit)->Unit(benchmark::kMicrosecond);

// For comparison only: the same frame waiting for the disk, as at quit or a scene load.
void BM_FrameSet200AndFlush(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenStore(folder);
    const auto keys = Keys(200);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], frame + static_cast<int>(i));
        benchmark::DoNotOptimize(store->Flush());
    }
}
BENCHMARK(BM_FrameSet200AndFlush)->Unit(benchmark::kMicrosecond);

// The read side: game code reads preferences freely during a frame.
void BM_GetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = OpenStore(folder);
    const auto keys = Keys(200);
    for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[i], 0));
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_GetInt);

} // namespace

BENCHMARK_MAIN();
