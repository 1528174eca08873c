#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/PrefsTestUtil.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/ChildProcess.h"
#include "support/CrashReport.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using engine::ELogLevel;
namespace fs = std::filesystem;

namespace {

const fs::path kHelperDir = SPLITSTONE_HELPER_DIR;

} // namespace

TEST(PrefsProcesses, TwoProcessesWritingOneFolderLeaveEveryValue) {
    constexpr int kFrames = 300;
    // Fresh folders each round: the race to create the file is the riskiest moment.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        test::TempFolder dir;
        const fs::path data = dir / "data";
        test::ChildProcess a(kHelperDir / "helper_prefs_writer", {data.string(), "a", std::to_string(kFrames)}, dir / "a.out");
        test::ChildProcess b(kHelperDir / "helper_prefs_writer", {data.string(), "b", std::to_string(kFrames)}, dir / "b.out");
        ASSERT_TRUE(a.Started() && b.Started());
        EXPECT_EQ(a.Wait(), 0);
        EXPECT_EQ(b.Wait(), 0);

        EXPECT_EQ(test::QueryText(data / "prefs.db", "PRAGMA integrity_check"), "ok");
        auto store = test::OpenStore(data);
        for (const char* name : {"a", "b"}) {
            EXPECT_EQ(store->GetString(std::string(name) + ".done", "no"), "yes") << name;
            int wrong = 0;
            for (int i = 0; i < kFrames; ++i) wrong += store->GetInt(name + ("." + std::to_string(i)), -1) != i;
            EXPECT_EQ(wrong, 0) << name << " lost or garbled values";
        }
        std::string shared = store->GetString("shared", "");
        EXPECT_TRUE(shared == "a" || shared == "b") << shared;
    }
}

TEST(PrefsProcesses, KilledAtRandomMomentsTheStoreStaysSoundAndNeverLosesACommit) {
    constexpr int kKills = 60;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 100'000);

    test::TempFolder dir;
    const fs::path data = dir / "data";
    int survived = 0;  // the counter found after the previous kill; it may never go down
    int runsThatCommitted = 0;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        test::ChildProcess child(kHelperDir / "helper_prefs_crash", {data.string()}, dir / "child.out");
        ASSERT_TRUE(child.Started());
        // Most kills land while frames are being committed; every fourth one lands anywhere
        // from the spawn on, so opening and creating the file get killed too. Waiting for the
        // child's first line keeps this true on a loaded or sanitised machine.
        if (run % 4 != 0) {
            test::WaitForCrashReportStart(dir / "child.out");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        child.Kill();
        ASSERT_EQ(child.Wait(), -SIGKILL) << "the helper stopped by itself";
        test::CrashReport report = test::ReadCrashReport(dir / "child.out");
        if (report.start >= 0) {
            EXPECT_GE(report.start, survived) << "the child started from a lost counter";
        }
        runsThatCommitted += report.committed >= 0;

        // A kill before the file was made leaves nothing to check; the counter check below
        // still catches a file that vanished.
        if (fs::exists(data / "prefs.db")) {
            ASSERT_EQ(test::QueryText(data / "prefs.db", "PRAGMA integrity_check"), "ok");
        }
        test::LogCapture log;
        auto store = test::OpenStore(data);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(log.Count(ELogLevel::Error) + log.Count(ELogLevel::Warning), 0) << log.Dump();
        int counter = store->GetInt("counter", 0);
        EXPECT_GE(counter, report.committed) << "a commit the writer had finished was lost";
        EXPECT_GE(counter, survived) << "the counter went backwards";
        survived = counter;
    }
    // Kills that all landed before the first commit would prove nothing.
    EXPECT_GE(runsThatCommitted, kKills / 4);
    EXPECT_GT(survived, 0);
}
