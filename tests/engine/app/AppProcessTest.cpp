// The program as a whole: command line, exit codes, the report, clean quit on a signal.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/PointerScript.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace

TEST(AppProcessTest, HeadlessRunWritesReportWithFramesSceneAndSeed) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "90", "--seed", "1", "--report",
                                                        dir + "/r.json", "--data-dir", dir + "/data"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto report = ReadJson(dir + "/r.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["seed"], 1);
    EXPECT_EQ(report["prefsPersistent"], true);
    EXPECT_TRUE(report["scene"].is_string());
    EXPECT_TRUE(report["wallSeconds"].is_number());
    EXPECT_EQ(report["errors"], 0);
    // Every frame's time is in the distribution, and the percentiles are ordered.
    const auto& frameMs = report["frameMs"];
    EXPECT_EQ(frameMs["count"], 90);
    EXPECT_LE(frameMs["p50"].get<double>(), frameMs["p90"].get<double>());
    EXPECT_LE(frameMs["p90"].get<double>(), frameMs["p99"].get<double>());
    EXPECT_LE(frameMs["p99"].get<double>(), frameMs["max"].get<double>());
    EXPECT_GT(frameMs["max"].get<double>(), 0.0);
    EXPECT_TRUE(frameMs["overBudget"].is_number_integer());
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/prefs.db"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/splitstone.log"));
}

TEST(AppProcessTest, ReplayedInputIsRecordedInTheScriptFormat) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    {
        std::ofstream script(dir + "/in.txt");
        script << "# a short drag\n3 down 100 1200\n4 drag 150.5 1200\n5 drag 200 1190\n6 up 200 1190\n";
    }
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--scene", "empty", "--frames", "8", "--data-dir",
                                                        dir + "/data", "--input", dir + "/in.txt", "--record",
                                                        dir + "/out.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dir + "/out.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const auto recorded = engine::ParsePointerScript(text.str());
    ASSERT_TRUE(recorded.error.empty()) << recorded.error;
    const auto expected = engine::LoadPointerScript(dir + "/in.txt");
    ASSERT_EQ(recorded.events.size(), expected.events.size());
    for (size_t i = 0; i < expected.events.size(); ++i) {
        EXPECT_EQ(recorded.events[i].frame, expected.events[i].frame);
        EXPECT_EQ(recorded.events[i].phase, expected.events[i].phase);
        EXPECT_NEAR(recorded.events[i].design.x, expected.events[i].design.x, 0.01f);
        EXPECT_NEAR(recorded.events[i].design.y, expected.events[i].design.y, 0.01f);
    }
}

TEST(AppProcessTest, BadArgumentsExitWithTwoAndOneLine) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    {
        std::ofstream script(dir + "/bad.txt");
        script << "1 down 10 10\n2 tap 10 10\n";
    }
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"},
        {"--no-such-option"},
        {"--log-level", "loud"},
        {"--headless", "--data-dir", dir, "--input", dir + "/bad.txt"},
        {"--headless", "--data-dir", dir, "--scene", "nowhere"},
    };
    for (const auto& args : cases) {
        const auto r = test::RunProcess(SPLITSTONE_BINARY, args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.output;
        EXPECT_FALSE(r.output.empty());
    }
    const auto script = test::RunProcess(SPLITSTONE_BINARY, cases[3]);
    EXPECT_NE(script.output.find("line 2"), std::string::npos) << script.output;
}

TEST(AppProcessTest, SigtermQuitsCleanlyAndStillReports) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    test::ChildProcess child(SPLITSTONE_BINARY, {"--headless", "--report", dir + "/r.json", "--data-dir", dir + "/data"},
                             dir + "/out.txt", /*withStderr=*/true);
    // Wait until the run is under way (its log exists), then ask it to stop.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir + "/data/splitstone.log"); ++i) usleep(10000);
    usleep(50000);
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait(), 0);
    const auto report = ReadJson(dir + "/r.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_GT(report["frames"].get<int>(), 0);
}

TEST(AppProcessTest, UnwritableDataFolderFallsBackToMemory) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    { std::ofstream blocker(dir + "/file"); blocker << "x"; }
    // A folder below a plain file cannot be made, even by root.
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--report", dir + "/r.json",
                                                        "--data-dir", dir + "/file/data"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto report = ReadJson(dir + "/r.json");
    EXPECT_EQ(report["prefsPersistent"], false);
    EXPECT_GE(report["errors"].get<int>(), 1);
}
