// Frame-thread cost of the preference store. A frame that sets 200 keys and commits must
// stay far below a frame budget (aim: 50 us median), whatever the disk is doing, because
// the commit itself happens on the writer thread.
// Run: build/bench/prefs_bench --benchmark_repetitions=5

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/progress/SavedKeys.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// A store shaped like a player's save: about 110 keys, some 12 KB on disk.
void FillLikeASave(const BenchFolder& folder) {
    auto store = OpenStore(folder);
    for (int i = 0; i < game::saved::CAR.count; ++i) store->SetInt(game::saved::CAR.Name(i), i % 2);
    for (int i = 0; i < game::saved::THEM.count; ++i) store->SetInt(game::saved::THEM.Name(i), i % 3 == 0);
    for (const auto& key : Keys(80)) store->SetFloat(key, 1.1f);
    store->SetString(game::saved::DIE_OR_WIN_DATA.name, game::saved::DIE_OR_WIN_DATA.fallback);
    store->SetString(game::saved::LANGUAGE.name, "English");
}

// Start-up cost of the store: open (with the full integrity and schema check), load, close.
void BM_OpenSaveSizedStore(benchmark::State& state) {
    BenchFolder folder;
    FillLikeASave(folder);
    const std::string firstCar = game::saved::CAR.Name(0);
    for (auto _ : state) {
        auto store = OpenStore(folder);
        if (!store->IsPersistent()) state.SkipWithError("store is not persistent");
        benchmark::DoNotOptimize(store->GetInt(firstCar, 0));
    }
}
BENCHMARK(BM_OpenSaveSizedStore)->Unit(benchmark::kMicrosecond);

// The check alone on the same file: 0 = quick_check, 1 = integrity_check (what Open runs).
void BM_CheckSaveSizedStore(benchmark::State& state) {
    BenchFolder folder;
    FillLikeASave(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder.path / "prefs.db").c_str(), &db);
    const char* sql = state.range(0) == 0 ? "PRAGMA quick_check" : "PRAGMA integrity_check(20)";
    for (auto _ : state) {
        // Each round starts cold for the connection's page cache, as a fresh launch does.
        sqlite3_db_release_memory(db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        benchmark::DoNotOptimize(sqlite3_step(stmt));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_CheckSaveSizedStore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
