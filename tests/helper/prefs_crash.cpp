// Child process for the crash test: counts frames in the store at argv[1] until it is
// killed. Prints "start N" with the counter it found, then "committed N" whenever the
// writer thread has finished committing the frame that set counter N.

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <string>
#include <thread>
#include <utility>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: helper_prefs_crash <data folder>\n");
        return 64;
    }
    engine::Log::SetLevel(engine::ELogLevel::Warning);
    engine::PrefsDef def;
    def.folder = argv[1];
    // A tiny checkpoint threshold so kills also land in the middle of checkpoints.
    def.checkpointPages = 4;
    auto store = engine::PrefsStore::Open(def);
    if (!store->IsPersistent()) return 2;

    int counter = store->GetInt("counter", 0);
    std::printf("start %d\n", counter);
    std::fflush(stdout);
    const std::string pad(300, 'x');
    std::deque<std::pair<std::uint64_t, int>> inFlight;
    for (;;) {
        ++counter;
        store->SetInt("counter", counter);
        // Bulk beside the counter makes commits span pages, as a real frame's might.
        for (int k = 0; k < 8; ++k) store->SetString("pad." + std::to_string(k), pad + std::to_string(counter));
        inFlight.emplace_back(store->CommitFrame(), counter);

        std::uint64_t committed = store->CommittedGeneration();
        int reported = -1;
        while (!inFlight.empty() && inFlight.front().first <= committed) {
            reported = inFlight.front().second;
            inFlight.pop_front();
        }
        if (reported >= 0) {
            std::printf("committed %d\n", reported);
            std::fflush(stdout);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
