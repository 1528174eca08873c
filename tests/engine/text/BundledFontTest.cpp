// The fonts ship with the game: with the reader's folders as the only source, Latin,
// Cyrillic and CJK text draws; without them, or with a broken file, one clear line and no
// text, never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/os/AssetReader.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

int InkedPixels(const Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128 ? 1 : 0;
    return n;
}

// A root of its own that holds the build's bundled fonts and nothing else.
class BundledFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto built = std::filesystem::path(SPLITSTONE_GENERATED_DIR) / "fonts";
        std::filesystem::create_directories(root / "fonts");
        for (const auto& entry : std::filesystem::directory_iterator(built))
            if (entry.path().extension() != ".txt" && entry.path().extension() != ".stamp")
                std::filesystem::copy_file(entry.path(), root / "fonts" / entry.path().filename());
        env.Set("SPLITSTONE_GENERATED", root.c_str());
        env.Set("SPLITSTONE_ASSETS", root.c_str());
        env.Set("SPLITSTONE_FONT", nullptr);
        env.Set("SPLITSTONE_FALLBACK_FONT", nullptr);
        FontLibrary::Current().Reset();
    }
    void TearDown() override {
        env.Restore();
        FontLibrary::Current().Reset();
    }

    test::TempFolder folder;
    std::filesystem::path root = folder / "root";
    test::ScopedEnv env;
};

} // namespace

TEST_F(BundledFontTest, LatinCyrillicAndCjkDrawFromTheBundledFontsOnly) {
    test::LogCapture log;
    FontLibrary& fonts = FontLibrary::Current();
    ASSERT_EQ(fonts.ChainLength(), 2);
    for (int i = 0; i < 2; ++i)
        for (bool bold : {false, true})
            EXPECT_EQ(fonts.ChainFile(i, bold).parent_path(), root / "fonts") << i << " bold=" << bold;

    const char* texts[] = {"Split the stones 0123456789", "Разбей камни", "石头分裂", "いしころ", "Taş değil İptal"};
    for (const char* text : texts) {
        for (bool bold : {false, true}) {
            EXPECT_EQ(TextRenderer::MissingGlyphs(text, bold), 0) << text << " bold=" << bold;
            const Image img = TextRenderer::Rasterize(text, TextStyle{.fontSize = 32, .bold = bold}, 1.0f);
            ASSERT_TRUE(img.Valid()) << text;
            EXPECT_GT(InkedPixels(img), 40) << text << " bold=" << bold;
        }
    }
    EXPECT_EQ(log.Count(ELogLevel::Error), 0);
    EXPECT_EQ(log.Count(ELogLevel::Warning), 0);
}

TEST_F(BundledFontTest, WhatTheCodeBuildsAtRunTimeHasItsGlyphs) {
    // Numbers with their suffixes and signs, and the texts the code writes itself rather
    // than takes from the language files: each language named in its own script.
    const char* texts[] = {"1.23K", "45M", "6.78B", "99%", "+120", "x2", "12:05", "3/10",
                           "中文", "English", "Italiano", "Español", "Français", "Português",
                           "Nederlands", "Deutsch", "Русский", "日本語", "Türkçe", "Ad · reward"};
    for (const char* text : texts)
        for (bool bold : {false, true}) EXPECT_EQ(TextRenderer::MissingGlyphs(text, bold), 0) << text << " bold=" << bold;
}

TEST_F(BundledFontTest, MissingOrBrokenFontFilesAreOneClearLineAndNoText) {
    struct Case {
        const char* what;
        const char* contents; // nullptr: the primary font is removed
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "is not in"},
        {"not a font", "this is not a font file", "cannot open the font"},
        {"empty", "", "cannot open the font"},
    };
    for (const Case& c : cases) {
        for (const char* name : {"NotoSansCJK-Regular.otf", "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.otf",
                                 "NotoSansCJK-Bold.ttc"})
            std::filesystem::remove(root / "fonts" / name);
        if (c.contents) {
            std::ofstream(root / "fonts" / "NotoSansCJK-Regular.otf", std::ios::binary) << c.contents;
            std::ofstream(root / "fonts" / "NotoSansCJK-Bold.otf", std::ios::binary) << c.contents;
        }
        FontLibrary::Current().Reset();
        test::LogCapture log;
        const Image a = TextRenderer::Rasterize("OK", TextStyle{}, 1.0f);
        const Image b = TextRenderer::Rasterize("Камень", TextStyle{.bold = true}, 1.0f);
        EXPECT_FALSE(a.Valid()) << c.what;
        EXPECT_FALSE(b.Valid()) << c.what;
        EXPECT_EQ(log.Count(ELogLevel::Error), 1) << c.what;
        EXPECT_EQ(log.Count(ELogLevel::Error, c.logged), 1) << c.what;
    }
}
