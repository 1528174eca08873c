// The screenshot tour as a reviewer runs it: the real program, headless, into a fresh
// folder. Every built screen leaves a picture of the design size; every other one a line.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/image/ImageDecoder.h"
#include "game/presentation/ScreenshotTour.h"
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
    // The window renderer's full-screen copies and the other phone shapes are in the walk
    // too, each at its own size.
    struct Shaped { const char* screen; int w, h; };
    for (const Shaped& s : {Shaped{"window_splash", 450, 800}, Shaped{"window_pause_screen", 450, 800},
                            Shaped{"tall_battle", 1080, 2340}, Shaped{"tall_pause_screen", 1080, 2340},
                            Shaped{"wide_battle", 768, 1024}, Shaped{"wide_pause_screen", 768, 1024},
                            Shaped{"wide_window_car_collection", 768, 1024}}) {
        SCOPED_TRACE(s.screen);
        const auto picture = engine::ImageDecoder::LoadFile(out / "shots" / (std::string(s.screen) + ".png"));
        ASSERT_TRUE(picture.Ok()) << picture.error;
        EXPECT_EQ(picture.image.width, s.w);
        EXPECT_EQ(picture.image.height, s.h);
    }
    // The splash through the window's renderer: one colour out to the last column and row.
    const auto splash = engine::ImageDecoder::LoadFile(out / "shots" / "window_splash.png");
    ASSERT_TRUE(splash.Ok());
    const auto at = [&](int x, int y) { return &splash.image.rgba[static_cast<size_t>((y * splash.image.width + x) * 4)]; };
    for (const auto& [x, y] : {std::pair{449, 100}, {430, 700}, {0, 799}, {449, 799}})
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(at(x, y)[c], at(20, 100)[c], 3) << "pixel " << x << ", " << y;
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

// A picture that cannot be written on the way (here its name is taken by a folder) is an
// error line and a non-zero exit, though the walk goes on and writes the others.
TEST(ScreenshotTourTest, APictureThatCannotBeWrittenFailsTheWalk) {
    test::TempFolder out;
    std::filesystem::create_directories(out / "shots" / "title.png");
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--shots", (out / "shots").string()});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("title.png"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(out / "shots" / "car_collection.png"));
}

// A phone of another shape: every picture has the asked size, the run still ends cleanly.
TEST(ScreenshotTourTest, PicturesTakeTheAskedSize) {
    test::TempFolder out;
    const auto r = test::RunProcess(SPLITSTONE_BINARY, {"--shots", (out / "shots").string(), "--shots-size", "540x1170",
                                                        "--shots-language", "Russian"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* screen : {"title", "theme_collection"}) {
        SCOPED_TRACE(screen);
        const auto picture = engine::ImageDecoder::LoadFile(out / "shots" / (std::string(screen) + ".png"));
        ASSERT_TRUE(picture.Ok()) << picture.error;
        EXPECT_EQ(picture.image.width, 540);
        EXPECT_EQ(picture.image.height, 1170);
    }
}

// The size of the pictures is typed by hand: a slip is refused, never a huge or empty picture.
TEST(ScreenshotTourTest, PictureSizeIsReadAsWidthByHeight) {
    struct Case { const char* text; bool ok; int w, h; };
    for (const Case& c : {Case{"1080x2340", true, 1080, 2340}, Case{"768X1024", true, 768, 1024},
                          Case{"16x8192", true, 16, 8192}, Case{"15x100", false, 0, 0}, Case{"100x8193", false, 0, 0},
                          Case{"1080", false, 0, 0}, Case{"x2340", false, 0, 0}, Case{"1080x", false, 0, 0},
                          Case{"-750x1334", false, 0, 0}, Case{"750x1334x2", false, 0, 0}, Case{" 750x1334", false, 0, 0},
                          Case{"99999999999x1", false, 0, 0}}) {
        SCOPED_TRACE(c.text);
        int w = 0, h = 0;
        EXPECT_EQ(game::ParseTourSize(c.text, w, h), c.ok);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

// What a phone or a browser lacks: with librsvg, cairo and fontconfig unloadable and the
// system font folders empty, every screen is drawn exactly as it is here, art and text, and
// nothing is logged.
TEST(ScreenshotTourTest, DrawsEveryScreenTheSameWithoutTheDesktopsDrawingAndFontLibraries) {
    test::TempFolder out;
    const std::string withoutDesktop = std::string(SPLITSTONE_SOURCE_DIR) + "/tools/portable/without_desktop.sh";
    const auto hidden = test::RunProcess(withoutDesktop, {SPLITSTONE_BINARY, "--shots", (out / "hidden").string()});
    if (hidden.exitCode == 77) GTEST_SKIP() << hidden.output;
    ASSERT_EQ(hidden.exitCode, 0) << hidden.output;
    EXPECT_EQ(hidden.output.find("[error]"), std::string::npos) << hidden.output;
    EXPECT_EQ(hidden.output.find("[warning]"), std::string::npos) << hidden.output;
    const auto usual = test::RunProcess(SPLITSTONE_BINARY, {"--shots", (out / "usual").string()});
    ASSERT_EQ(usual.exitCode, 0) << usual.output;
    auto names = [](const std::filesystem::path& folder) {
        std::set<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) all.insert(entry.path().filename().string());
        return all;
    };
    const std::set<std::string> pictures = names(out / "usual");
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(names(out / "hidden"), pictures);
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        const auto a = engine::ImageDecoder::LoadFile(out / "usual" / name);
        const auto b = engine::ImageDecoder::LoadFile(out / "hidden" / name);
        ASSERT_TRUE(a.Ok() && b.Ok());
        EXPECT_TRUE(a.image.width == b.image.width && a.image.height == b.image.height && a.image.rgba == b.image.rgba);
    }
}
