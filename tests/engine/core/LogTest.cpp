// The engine log: levels, counters, listeners, UTF-8 lines and the file roll-over.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

using namespace engine;

TEST(LogTest, FileRollsOverAndKeepsUtf8LinesWhole) {
    test::TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    const auto file = dir / "splitstone.log";
    Log::SetEchoToStderr(false);
    Log::OpenFile(file, 4096);
    // The text alone is 45 bytes plus the number, so 200 lines come to at least 9490 bytes, more
    // than twice the 4096 limit.
    for (int i = 0; i < 200; ++i) Log::Info("插屏播放完 回调关闭返回值为空 #", i);
    // The file is closed before its size is measured and its last line read.
    Log::CloseFile();
    Log::SetEchoToStderr(true);

    EXPECT_TRUE(std::filesystem::exists(dir / "splitstone.log.1")) << "the old file is kept once";
    // The slack of 256 bytes leaves room for a line that crosses the limit.
    EXPECT_LE(std::filesystem::file_size(file), 4096u + 256u) << "the current file stays small";
    std::ifstream in(file);
    std::string last, line;
    while (std::getline(in, line)) last = line;
    EXPECT_NE(last.find("插屏播放完 回调关闭返回值为空 #199"), std::string::npos) << last;
}

TEST(LogTest, LevelFiltersAndCountersSeeOnlyWhatPasses) {
    int seen = 0;
    Log::SetEchoToStderr(false);
    // The listener holds `seen` by reference, so it has to be removed before the test returns.
    Log::SetListener([&](ELogLevel, std::string_view) { ++seen; });
    Log::ResetCounts();
    // The level belongs to the whole log, not to this test, so it is put back to Info below.
    Log::SetLevel(ELogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept ", 1);
    Log::Error("kept ", 2.5f);
    Log::SetLevel(ELogLevel::Info);
    Log::SetListener({});
    Log::SetEchoToStderr(true);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(Log::WarningCount(), 1);
    EXPECT_EQ(Log::ErrorCount(), 1);

    ELogLevel level{};
    EXPECT_TRUE(ParseLogLevel("warn", level));
    EXPECT_EQ(level, ELogLevel::Warning);
    EXPECT_FALSE(ParseLogLevel("loud", level));
}
