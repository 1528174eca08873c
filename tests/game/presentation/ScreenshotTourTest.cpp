// The screenshot tour as a reviewer runs it: the real program, headless, into a fresh
// folder. Every built screen leaves a picture of the design size; every other one a line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/image/ImageDecoder.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

TEST(ScreenshotTourTest, WritesAPictureOfEachBuiltScreenAndNamesTheRest) {
    test::TempFolder out;
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--shots", (out / "shots").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* screen : {"title", "car_collection", "theme_collection", "theme_unlock"}) {
        SCOPED_TRACE(screen);
        const auto picture = engine::ImageDecoder::LoadFile(out / "shots" / (std::string(screen) + ".png"));
        ASSERT_TRUE(picture.Ok()) << picture.error;
        EXPECT_EQ(picture.image.width, 750);
        EXPECT_EQ(picture.image.height, 1334);
    }
    // Each screen either has its picture or its line, never neither.
    for (const char* screen : {"main_menu", "battle", "revival_panel", "lose_panel", "win_panel", "upgrade_panel",
                               "offline_reward_panel", "pause_screen", "language_dialog_chinese", "boss_selection",
                               "boss_battle"}) {
        SCOPED_TRACE(screen);
        const bool pictured = std::filesystem::exists(out / "shots" / (std::string(screen) + ".png"));
        const bool named = r.output.find(std::string("shots: ") + screen + " is not built yet, skipped") != std::string::npos;
        EXPECT_NE(pictured, named);
    }
}
