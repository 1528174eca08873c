// The app's frame is all-or-nothing on disk: killed between frames or in the middle of one,
// the reopened store holds every value of the last committed frame and no part of a later one.

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "support/ChildProcess.h"
#include "support/CrashReport.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

TEST(AppCrash, KilledMidRunTheStoreHoldsWholeFramesUpToTheLastCommittedOne) {
    constexpr int kKills = 24;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 60'000);

    test::TempFolder dir;
    const fs::path data = dir / "data";
    int survived = 0;
    int runsThatCommitted = 0;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        test::ChildProcess child(fs::path(SPLITSTONE_HELPER_DIR) / "helper_app_frames", {data.string()}, dir / "child.out");
        ASSERT_TRUE(child.Started());
        test::WaitForCrashReportStart(dir / "child.out");
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        child.Kill();
        ASSERT_EQ(child.Wait(), -SIGKILL) << "the helper stopped by itself";
        const test::CrashReport report = test::ReadCrashReport(dir / "child.out");
        ASSERT_GE(report.start, survived) << "the child started from a lost counter";
        runsThatCommitted += report.committed > report.start;

        engine::PrefsDef def;
        def.folder = data;
        auto store = engine::PrefsStore::Open(def);
        ASSERT_TRUE(store->IsPersistent());
        const int counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, report.committed) << "a frame the writer had committed was lost";
        // Killed before the first commit, no frame at all may be there.
        const std::string pad = counter == 0 ? "<missing>" : std::string(300, 'x') + std::to_string(counter);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(store->GetString("pad." + std::to_string(k), "<missing>"), pad)
                << "pad." << k << " is not from the frame of counter " << counter << ": a frame was half applied";
        survived = counter;
    }
    // Kills that all landed before the first commit would prove nothing.
    EXPECT_GE(runsThatCommitted, kKills / 2);
    EXPECT_GT(survived, 0);
}
