// The program as a whole: command line, exit codes, the report, clean quit on a signal.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/PointerScript.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// Does not throw on a missing or broken file. The result is then a discarded value, for which
// is_object() is false, so tests check that before they read keys.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

} // namespace

TEST(AppProcessTest, HeadlessRunWritesReportWithFramesSceneAndSeed) {
    // Each test works in its own folder and passes it on as the data folder, which keeps runs
    // apart from each other and from the player's real data.
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "90", "--seed", "1", "--report",
                                                        dir + "/r.json", "--data-dir", dir + "/data"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto report = ReadJson(dir + "/r.json");
    // Stops here if the report could not be read, because looking up a key in a value that is not
    // an object throws.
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
        // Holds a comment line, a fractional coordinate and one event on each of frames 3 to 6,
        // all within the 8 frames of the run. The block around it closes the file, so the text is
        // on disk before the program starts.
        script << "# a short drag\n3 down 100 1200\n4 drag 150.5 1200\n5 drag 200 1190\n6 up 200 1190\n";
    }
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--scene", "empty", "--frames", "8", "--data-dir",
                                                        dir + "/data", "--input", dir + "/in.txt", "--record",
                                                        dir + "/out.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dir + "/out.txt");
    std::ostringstream text;
    text << in.rdbuf();
    // Both files are compared as parsed events, not as text, so the comment line and the way
    // numbers are printed play no part.
    const auto recorded = engine::ParsePointerScript(text.str());
    ASSERT_TRUE(recorded.error.empty()) << recorded.error;
    const auto expected = engine::LoadPointerScript(dir + "/in.txt");
    // The loop indexes both lists by the same number, so a difference in length has to end the
    // test here.
    ASSERT_EQ(recorded.events.size(), expected.events.size());
    for (size_t i = 0; i < expected.events.size(); ++i) {
        EXPECT_EQ(recorded.events[i].frame, expected.events[i].frame);
        EXPECT_EQ(recorded.events[i].phase, expected.events[i].phase);
        // Positions may differ by rounding on their way through the program and the text, so they
        // are compared to a hundredth of a unit.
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
    // The first three fail on the option itself, the last two on what a well-formed option refers
    // to: a broken script and a scene that does not exist.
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
    // Index 3 is the broken script, so the order of the list above matters.
    const auto script = test::RunProcess(SPLITSTONE_BINARY, cases[3]);
    EXPECT_NE(script.output.find("line 2"), std::string::npos) << script.output;
}

TEST(AppProcessTest, AStopSignalQuitsCleanlyAndStillReportsAndSaves) {
    // SIGHUP is the terminal being closed: the player's session ends as on SIGTERM.
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        test::TempFolder folder;
        const std::string dir = folder.Path().string();
        // No frame count is given, so the run goes on until the signal ends it.
        test::ChildProcess child(SPLITSTONE_BINARY,
                                 {"--headless", "--scene", "main", "--report", dir + "/r.json", "--data-dir", dir + "/data"},
                                 dir + "/out.txt", /*withStderr=*/true);
        // Wait until the run is under way (its log exists), then ask it to stop.
        for (int i = 0; i < 500 && !std::filesystem::exists(dir + "/data/splitstone.log"); ++i) usleep(10000);
        // The log appears before the first frame need be done; the extra 50 ms leave time for
        // some, as the report must show more than zero.
        usleep(50000);
        child.Signal(sig);
        // A caught signal ends in a normal exit with 0. A process that the signal itself had
        // killed would not give 0 here.
        EXPECT_EQ(child.Wait(), 0);
        const auto report = ReadJson(dir + "/r.json");
        ASSERT_TRUE(report.is_object());
        EXPECT_GT(report["frames"].get<int>(), 0);
        // The quit path ran whole: the game's end-of-game save, the flush, then this line.
        std::ifstream log(dir + "/data/splitstone.log");
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("quit after"), std::string::npos) << text;
    }
}

TEST(AppProcessTest, AnUnusableDataFolderGivenByThePlayerExitsWithTwoAndNamesIt) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    { std::ofstream blocker(dir / "file"); blocker << "x"; }
    // The two links point at each other, so following either never reaches a folder. A link may be
    // made before its target exists, so the order does not matter.
    std::filesystem::create_symlink(dir / "loop-b", dir / "loop-a");
    std::filesystem::create_symlink(dir / "loop-a", dir / "loop-b");
    std::filesystem::create_directory(dir / "locked");
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    // Each path fails for a different reason, and the message must carry the system's wording for
    // it. The 300 letters exceed the 255 bytes that Linux file systems commonly allow for one
    // name.
    const struct {
        const char* name;
        std::filesystem::path dataDir;
        const char* reason;
        bool needsNonRoot; // permission bits do not stop root
    } cases[] = {
        {"too long", dir / std::string(300, 'x'), "too long", false},
        {"a loop of links", dir / "loop-a", "symbolic links", false},
        {"below a folder we may not enter", dir / "locked" / "data", "Permission denied", true},
        {"a file in its place", dir / "file", "not a folder", false},
        {"below a file", dir / "file" / "data", "Not a directory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Root may enter the locked folder anyway, so that case would not fail as expected.
        if (c.needsNonRoot && geteuid() == 0) continue;
        const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--data-dir", c.dataDir.string()});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        // Exactly one line break: a player sees one message, with no further log lines around it.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.dataDir.string()), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
    // Gives back the rights taken away above, since a folder that cannot be opened can get in the
    // way of deleting the tree.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
}

TEST(AppProcessTest, AnUnusableDefaultDataFolderPlaysInMemoryWithOneError) {
    test::TempFolder folder;
    const std::string dir = folder.Path().string();
    { std::ofstream blocker(dir + "/file"); blocker << "x"; }
    // The per-user folder lives below these; a plain file in the way makes it impossible.
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--report", dir + "/r.json"},
                                    {"XDG_DATA_HOME=" + dir + "/file/share", "HOME=" + dir + "/file"});
    // The same kind of obstacle as in the test above, but the player did not name this folder, so
    // the game runs on. XDG_DATA_HOME and HOME both lead through the plain file, which leaves no
    // other place to fall back to.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto report = ReadJson(dir + "/r.json");
    EXPECT_EQ(report["prefsPersistent"], false);
    // One error for the whole run, not one per frame or save.
    EXPECT_EQ(report["errors"], 1) << r.output;
}

TEST(AppProcessTest, AnImmutableStoreIsReportedNotPersistent) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    const std::vector<std::string> run = {"--headless", "--frames", "3", "--data-dir", (dir / "data").string(),
                                          "--report", (dir / "r.json").string()};
    // The first run creates the store, so that there is a file to protect from the second.
    ASSERT_EQ(test::RunProcess(SPLITSTONE_BINARY, run).exitCode, 0);
    const auto file = dir / "data" / "prefs.db";
    // Opening for reading is enough to change the attributes. The descriptor stays open over the
    // second run because it is used again to clear the flag.
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    int flags = 0;
    // Fails on file systems without such attributes, and the test is then skipped.
    bool immutable = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // Added to the flags just read, because the next call writes the whole set and would otherwise
    // clear the others.
    flags |= FS_IMMUTABLE_FL;
    // Not tried if the flags could not be read. Setting this one takes a privilege that ordinary
    // users lack, so a failure here is a reason to skip.
    immutable = immutable && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (!immutable) {
        ::close(fd);
        GTEST_SKIP() << "the immutable attribute cannot be set here";
    }
    const auto r = test::RunProcess(SPLITSTONE_BINARY, run);
    // Cleared straight after the run and before the checks, because an immutable file cannot be
    // deleted, not even by root.
    flags &= ~FS_IMMUTABLE_FL;
    ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    ::close(fd);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const auto report = ReadJson((dir / "r.json").string());
    // The store exists and can be read, but nothing can be saved to it. The run still ends with 0
    // and says so through this value and one error.
    EXPECT_EQ(report["prefsPersistent"], false) << r.output;
    EXPECT_EQ(report["errors"], 1) << r.output;
}

TEST(AppProcessTest, RemoteConfigLinesReachTheLogFileAndObeyTheLogLevel) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    { std::ofstream broken(dir / "remote.json"); broken << "{\"total_exp\": [1, 2"; }
    // The remote file is cut off in the middle of an array, which gives the program something to
    // log about it. The same run is then repeated with logging off.
    for (const std::string level : {"info", "off"}) {
        SCOPED_TRACE(level);
        // A folder per level, so lines logged at "info" cannot be found again in the check for
        // "off".
        const auto data = dir / level;
        const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "2", "--scene", "main", "--data-dir",
                                                            data.string(), "--host", "simulated", "--remote-config",
                                                            (dir / "remote.json").string(), "--log-level", level});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(data / "splitstone.log");
        // A log file that does not exist reads as empty text, which also counts as not shown.
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool shown = level != "off";
        EXPECT_EQ(log.find("remote config") != std::string::npos, shown) << log;
        EXPECT_EQ(r.output.find("remote config") != std::string::npos, shown) << r.output;
    }
}

TEST(AppProcessTest, FilesNamedOnTheCommandLineAreCheckedBeforeTheRun) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    // Nobody ever opens the other end, so a program that simply opened it for reading would hang,
    // and this test with it.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    { std::ofstream big(dir / "big.json"); big << std::string(300 * 1024, ' '); }
    const std::string data = (dir / "data").string();
    // The big file has 300 * 1024 = 307200 bytes, above the limit of 262144 named in its message.
    // It holds only spaces, so the size has to be noticed before the content is judged.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        // A FIFO would block the start for ever and /dev/zero would be read without end.
        {{"--input", (dir / "fifo").string()}, "not a regular file"},
        {{"--input", "/dev/zero"}, "not a regular file"},
        {{"--input", dir.string()}, "folder"},
        {{"--host", "simulated", "--remote-config", (dir / "fifo").string()}, "not a regular file"},
        {{"--host", "simulated", "--remote-config", (dir / "big.json").string()}, "larger than 262144 bytes"},
        {{"--host", "simulated", "--photo", "/dev/zero"}, "not a regular file"},
        // Outputs written only at exit are tried at the start.
        {{"--report", (dir / "missing" / "r.json").string()}, "No such file"},
        {{"--screenshot", dir.string()}, "folder"},
        {{"--record", (dir / "missing" / "in.txt").string()}, "No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args = {"--headless", "--frames", "3", "--data-dir", data};
        // The case's own options go last, so the trace above shows the path being tested.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = test::RunProcess(SPLITSTONE_BINARY, args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        // One line for the player, and the run did not get as far as logging anything else.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
    // An output below a folder that does not exist is refused; the folder is not created to make
    // it work.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // Checking an output creates nothing that stays.
    const auto ok = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "1", "--data-dir", data, "--report",
                                                         (dir / "r.json").string(), "--record", (dir / "rec.txt").string()});
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    // The counterpart to the refusals: an output path that can be written passes the same check
    // and is filled at the end of the run.
    EXPECT_TRUE(std::filesystem::exists(dir / "r.json"));
}

TEST(AppProcessTest, AFolderARunningGameHoldsIsRefusedToEveryoneElseUntilItEndsEvenByKill9) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    const std::string data = (dir / "data").string();
    // Without a frame count this game keeps running, and so keeps its hold on the folder while the
    // others try.
    test::ChildProcess first(SPLITSTONE_BINARY, {"--headless", "--data-dir", data}, dir / "first.txt", /*withStderr=*/true);
    // Waits up to 5 s in steps of 10 ms for the log, taken as the sign that the game has the
    // folder. The check after it ends the test if that never comes, since the others would then
    // meet no holder.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "data" / "splitstone.log"); ++i) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(dir / "data" / "splitstone.log"));
    // Three different programs are tried, because each opens the data folder on its own and has to
    // respect the same claim.
    const struct {
        const char* who;
        std::filesystem::path program;
        std::vector<std::string> args;
    } others[] = {
        {"a second game", SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--data-dir", data}},
        {"the soak", SPLITSTONE_SOAK_BINARY, {"--levels", "1", "--data-dir", data, "--summary", (dir / "s.json").string()}},
        {"the photo churn", SPLITSTONE_PHOTO_CHURN_BINARY, {"check", data}},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.who);
        const auto r = test::RunProcess(other.program, other.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        // The quotes are part of the expected text and mark where the path begins and ends.
        EXPECT_NE(r.output.find("'" + data + "'"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("in use"), std::string::npos) << r.output;
    }
    // The kernel lets a killed game's claim go: the next start plays and saves as usual.
    first.Kill();
    // Waits until the killed process is really gone. Starting the next game earlier could still
    // find the folder held.
    first.Wait();
    const auto next = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--data-dir", data, "--report",
                                                           (dir / "r.json").string()});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    // Not only does the next game start, it also has a store that can be saved to.
    EXPECT_EQ(ReadJson((dir / "r.json").string())["prefsPersistent"], true);
}

TEST(AppProcessTest, AReportScreenshotOrRecordingThatCannotBeWrittenIsOneErrorLineAndANonZeroExit) {
    test::TempFolder folder;
    const std::string data = (folder / "data").string();
    // /dev/full takes the open and fails every write, as a full disk does.
    for (const std::string option : {"--report", "--screenshot", "--record"}) {
        SCOPED_TRACE(option);
        // The path itself passes the checks made at the start, so the failure shows only when the
        // output is written.
        const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--data-dir", data, option, "/dev/full"});
        // Neither success nor the code for a bad command line: a script can tell a lost output
        // from wrong options.
        EXPECT_NE(r.exitCode, 0) << r.output;
        EXPECT_NE(r.exitCode, 2) << "2 is a bad command line; this one was fine";
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find("/dev/full"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("No space left"), std::string::npos) << r.output;
    }
    // Both written: the screenshot is a whole PNG.
    const auto ok = test::RunProcess(SPLITSTONE_BINARY, {"--headless", "--frames", "3", "--data-dir", data, "--report",
                                                         (folder / "r.json").string(), "--screenshot", (folder / "s.png").string()});
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_TRUE(ReadJson((folder / "r.json").string()).is_object());
    std::ifstream png(folder / "s.png", std::ios::binary);
    // Zeroed first, so a file that is missing or too short does not match by chance.
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG starts with the byte 0x89 followed by these three letters, hence the offset of one.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // Signature, header and end chunk alone take 8 + 25 + 12 = 45 bytes, so more than 100 means
    // that there is image data too.
    EXPECT_GT(std::filesystem::file_size(folder / "s.png"), 100u);
}

TEST(AppProcessTest, AnUnusableShotsFolderOrAnEmptyDataFolderIsExitTwoAndOneLine) {
    test::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
    { std::ofstream blocker(dir / "file"); blocker << "x"; }
    // The two file cases name the reason in the system's or the program's words. The empty ones
    // have no path to show, so the message must name the option instead.
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--shots", (dir / "file").string()}, "not a folder"},
        {{"--shots", (dir / "file" / "shots").string()}, "Not a directory"},
        {{"--shots", ""}, "--shots"},
        // An empty name would quietly mean the player's real folder.
        {{"--headless", "--frames", "3", "--data-dir", ""}, "--data-dir"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        // Moves the per-user folder into the test's own, so a fallback to it would be seen below
        // and would not touch real data.
        const auto r = test::RunProcess(SPLITSTONE_BINARY, c.args, {"XDG_DATA_HOME=" + (dir / "share").string()});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << r.output;
    }
    // Checked once after all cases: none of them may have turned to the default folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "share")) << "the per-user folder was used";
}
