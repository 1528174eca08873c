// Text rasterisation: glyphs of every script the game uses, effects, scale, missing font.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"

using namespace engine;

namespace {

// Calls the text renderer directly, without an app, and judges the images by size, alpha count and
// raw bytes. Measured sizes are checked against drawn ones, so drawing is the reference for
// measuring. The tests share one font library with its opened faces; a test that resets it or
// changes where the font comes from has to leave it usable for the next. The helper below counts
// pixels by their alpha byte, the fourth of each four, and leaves out faint edges of 128 or less.
int OpaquePixels(const Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
    return n;
}

class TextRenderTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so a machine without the font
    // reports skips instead of failures.
    void SetUp() override {
        if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
};

} // namespace

TEST_F(TextRenderTest, EveryScriptOfTheGameRendersRealGlyphs) {
    struct Case { const char* text; } cases[] = {{"Level 12"}, {"Türkçe İptal"}, {"Загрузка"}, {"激励视屏"}, {"キャンセル"}};
    for (const auto& c : cases) {
        const Image img = TextRenderer::Rasterize(c.text, TextStyle{.fontSize = 32}, 1.0f);
        ASSERT_TRUE(img.Valid()) << c.text;
        EXPECT_GT(OpaquePixels(img), 20) << c.text;
    }
    // A font without the glyph draws the same missing-glyph box for both; real glyphs differ.
    const Image a = TextRenderer::Rasterize("中", TextStyle{.fontSize = 32}, 1.0f);
    const Image b = TextRenderer::Rasterize("国", TextStyle{.fontSize = 32}, 1.0f);
    const Image c = TextRenderer::Rasterize("Ж", TextStyle{.fontSize = 32}, 1.0f);
    const Image d = TextRenderer::Rasterize("Я", TextStyle{.fontSize = 32}, 1.0f);
    // The Chinese and Cyrillic pairs are compared separately because a font may cover one script
    // and lack the other.
    EXPECT_NE(a.rgba, b.rgba);
    EXPECT_NE(c.rgba, d.rgba);
}

TEST_F(TextRenderTest, PixelsAreStraightAlphaInTheRequestedColour) {
    const Image img = TextRenderer::Rasterize("HP", TextStyle{.fontSize = 40, .color = {1, 0, 0, 1}}, 1.0f);
    ASSERT_TRUE(img.Valid());
    bool sawSolid = false;
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        // Fully transparent pixels show no colour, so their colour bytes are left unchecked.
        if (img.rgba[i + 3] == 0) continue;
        // Straight alpha: the edge pixels keep full red instead of darkening with coverage.
        EXPECT_GE(img.rgba[i], 250);
        EXPECT_LE(img.rgba[i + 1], 5);
        // Without one fully opaque pixel the loop could pass on an entirely transparent image,
        // having checked nothing.
        sawSolid |= img.rgba[i + 3] == 255;
    }
    EXPECT_TRUE(sawSolid);
}

TEST_F(TextRenderTest, EffectsAndScaleChangeThePicture) {
    const TextStyle plain{.fontSize = 30};
    const Image base = TextRenderer::Rasterize("123", plain, 1.0f);
    const Image outlined = TextRenderer::Rasterize(
        "123", TextStyle{.fontSize = 30, .effect = ETextEffect::Outline, .effectColor = {0, 0, 0, 1}, .effectDistance = 3}, 1.0f);
    const Image shadowed = TextRenderer::Rasterize("123", TextStyle{.fontSize = 30, .effect = ETextEffect::Shadow, .effectDistance = 3}, 1.0f);
    const Image doubled = TextRenderer::Rasterize("123", plain, 2.0f);
    ASSERT_TRUE(base.Valid() && outlined.Valid() && shadowed.Valid() && doubled.Valid());
    // An outline grows the picture on both sides, 3 + 3 = 6 pixels at scale 1; a shadow falls to
    // one side and adds only 3.
    EXPECT_EQ(outlined.width, base.width + 6);
    EXPECT_EQ(shadowed.width, base.width + 3);
    EXPECT_GT(OpaquePixels(outlined), OpaquePixels(base));
    // The outline is drawn in the effect colour: some opaque pixels are black.
    bool black = false;
    for (size_t i = 0; i < outlined.rgba.size(); i += 4)
        black |= outlined.rgba[i + 3] == 255 && outlined.rgba[i] < 10;
    EXPECT_TRUE(black);
    // Glyph and line sizes are rounded to whole pixels at each scale, so doubling is exact only to
    // within a few pixels.
    EXPECT_NEAR(doubled.height, base.height * 2, 3);
}

TEST_F(TextRenderTest, WrapWidthBreaksLongTextIntoLines) {
    const std::string text = "Watch an advertisement to double the coins";
    const Image one = TextRenderer::Rasterize(text, TextStyle{.fontSize = 24}, 1.0f);
    const Image wrapped = TextRenderer::Rasterize(text, TextStyle{.fontSize = 24, .wrapWidth = 200}, 1.0f);
    ASSERT_TRUE(one.Valid() && wrapped.Valid());
    // At scale 1 the wrap width and the image width are in the same unit, so they can be compared
    // directly.
    EXPECT_LE(wrapped.width, 200);
    EXPECT_GE(wrapped.height, one.height * 2);
    const Image lines = TextRenderer::Rasterize("a\nb", TextStyle{.fontSize = 24}, 1.0f);
    EXPECT_GE(lines.height, one.height * 2 - 4);
}

// Headless frames lay labels out from measured sizes; a screenshot of the same frame must
// not move them, so measuring has to agree with drawing to the pixel.
TEST_F(TextRenderTest, MeasuringGivesTheSizeThatDrawingGives) {
    const TextStyle outline{.fontSize = 40, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 2};
    const TextStyle shadow{.fontSize = 28, .effect = ETextEffect::Shadow, .effectDistance = 3};
    struct Case { const char* text; TextStyle style; float scale; } cases[] = {
        {"1200", outline, 2.0f},  {"7", outline, 1.0f},        {"Level 12", TextStyle{}, 1.0f},
        {"Загрузка", shadow, 1.5f}, {"激励视屏", TextStyle{.bold = true}, 2.0f}, {" ", TextStyle{}, 1.0f},
        {"Yeniden başla", outline, 2.0f}, {"Taş 12", shadow, 1.0f},
    };
    for (const Case& c : cases) {
        const auto measured = TextRenderer::Measure(c.text, c.style, c.scale);
        const Image drawn = TextRenderer::Rasterize(c.text, c.style, c.scale);
        // This has to be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(measured.has_value()) << c.text;
        EXPECT_EQ(measured->first, drawn.width) << c.text;
        EXPECT_EQ(measured->second, drawn.height) << c.text;
    }
    // Several lines are left to drawing.
    EXPECT_FALSE(TextRenderer::Measure("a\nb", TextStyle{}, 1.0f).has_value());
    // There is no newline here, but a wrap width could break the text at its space, so measuring
    // declines this one as well.
    EXPECT_FALSE(TextRenderer::Measure("a b", TextStyle{.wrapWidth = 10}, 1.0f).has_value());
    // Empty text is measured, not declined: the result holds a pair of zeros, which an empty
    // optional would not equal.
    EXPECT_EQ(TextRenderer::Measure("", TextStyle{}, 1.0f), std::make_pair(0, 0));
}

// Sizes are remembered between measures: a text measured again in a shape that differs in one
// thing only (text, size, weight, effect, width) must not get another shape's size back.
TEST_F(TextRenderTest, MeasuringAgainGivesEachTextAndShapeItsOwnSize) {
    // This outline style with "88" at scale 1 is the base case; the rows after the first depart
    // from it in text, scale or style.
    const TextStyle outline{.fontSize = 40, .effect = ETextEffect::Outline, .effectDistance = 2};
    const TextStyle shadow{.fontSize = 40, .effect = ETextEffect::Shadow, .effectDistance = 2};
    struct Case { const char* text; TextStyle style; float scale; } cases[] = {
        {"88", outline, 1.0f},
        {"87", outline, 1.0f},    // the number of a stone that was hit
        {"888", outline, 1.0f},
        {"88", outline, 2.0f},
        {"88", TextStyle{.fontSize = 41, .effect = ETextEffect::Outline, .effectDistance = 2}, 1.0f},
        {"88", TextStyle{.fontSize = 40, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 2}, 1.0f},
        {"88", TextStyle{.fontSize = 40, .effect = ETextEffect::Outline, .effectDistance = 4}, 1.0f},
        {"88", shadow, 1.0f},
        {"88", TextStyle{.fontSize = 40}, 1.0f},
    };
    // The first pass measures each shape while others are still new. The second asks again once
    // all of them have been measured, which catches a size overwritten by a later, similar shape.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            const auto measured = TextRenderer::Measure(c.text, c.style, c.scale);
            const Image drawn = TextRenderer::Rasterize(c.text, c.style, c.scale);
            ASSERT_TRUE(measured.has_value()) << c.text;
            EXPECT_EQ(*measured, std::make_pair(drawn.width, drawn.height)) << c.text << " at " << c.style.fontSize << ", pass " << pass;
        }
    }
}

// Wrapped and broken texts can only be measured by drawing them: once drawn, their size is
// remembered, so that the same text in the same shape (a tutorial page after a scene
// reload) is measured again without drawing; another shape gets none of it.
TEST_F(TextRenderTest, AWrappedTextDrawnOnceIsMeasuredFromThenOnInItsOwnShapeOnly) {
    const std::string text = "Broken stones drop coins. Spend them on upgrades between levels (test 41).";
    const TextStyle wrapped{.fontSize = 28, .wrapWidth = 410};
    EXPECT_FALSE(TextRenderer::Measure(text, wrapped, 1.5f).has_value()) << "not drawn yet";
    const Image drawn = TextRenderer::Rasterize(text, wrapped, 1.5f);
    ASSERT_TRUE(drawn.Valid());
    EXPECT_EQ(TextRenderer::Measure(text, wrapped, 1.5f), std::make_pair(drawn.width, drawn.height));
    struct Case { const char* what; TextStyle style; float scale; } others[] = {
        {"another wrap width", TextStyle{.fontSize = 28, .wrapWidth = 300}, 1.5f},
        {"another scale", wrapped, 2.0f},
        {"another size", TextStyle{.fontSize = 30, .wrapWidth = 410}, 1.5f},
        {"another alignment", TextStyle{.fontSize = 28, .alignment = ETextAlignment::Left, .wrapWidth = 410}, 1.5f},
        {"an outline", TextStyle{.fontSize = 28, .effect = ETextEffect::Outline, .wrapWidth = 410}, 1.5f},
    };
    for (const Case& c : others) EXPECT_FALSE(TextRenderer::Measure(text, c.style, c.scale).has_value()) << c.what;
    // Lines broken by hand likewise, and each keeps the size it was drawn at.
    const std::string lines = "Level 41\nBest 900";
    const Image two = TextRenderer::Rasterize(lines, TextStyle{.fontSize = 40}, 1.0f);
    ASSERT_TRUE(two.Valid());
    EXPECT_EQ(TextRenderer::Measure(lines, TextStyle{.fontSize = 40}, 1.0f), std::make_pair(two.width, two.height));
}

TEST(TextMissingFontTest, NoFontLogsOneErrorAndDrawsNothing) {
    // The variable is set before the reset so that the library's next font lookup sees the bad
    // path; the final 1 replaces a value that was already set.
    setenv("SPLITSTONE_FONT", "/nonexistent/font.ttc", 1);
    FontLibrary::Current().Reset();
    int errors = 0;
    std::string line;
    // The listener captures locals by reference, so it is removed before the test returns.
    Log::SetListener([&](ELogLevel level, std::string_view text) {
        if (level == ELogLevel::Error) { ++errors; line = text; }
    });
    const Image a = TextRenderer::Rasterize("OK", TextStyle{}, 1.0f);
    // A different text and weight asks for the font a second time; the failure must still be
    // logged only once in total.
    const Image b = TextRenderer::Rasterize("Cancel", TextStyle{.bold = true}, 1.0f);
    Log::SetListener({});
    // Unset first, then reset: in the other order the library could look the font up again with
    // the bad path. Doing both before the checks leaves later tests with the normal font.
    unsetenv("SPLITSTONE_FONT");
    FontLibrary::Current().Reset();
    EXPECT_FALSE(a.Valid());
    EXPECT_FALSE(b.Valid());
    EXPECT_EQ(errors, 1);
    EXPECT_NE(line.find("fonts-noto-cjk"), std::string::npos);
}

TEST_F(TextRenderTest, SharedFacesSwitchedBetweenSizesDrawWhatAFreshFaceDraws) {
    // Faces are shared across sizes and outline widths; each text must come out exactly as
    // it did when its face was opened for it, whatever was drawn in between.
    struct Case { const char* text; TextStyle style; };
    const Case cases[] = {
        {"HP 1234", TextStyle{.fontSize = 40, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 2}},
        {"HP 1234", TextStyle{.fontSize = 23, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 3}},
        {"关卡 7", TextStyle{.fontSize = 18}},
        {"İptal", TextStyle{.fontSize = 30, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 2}},
        {"Taş", TextStyle{.fontSize = 12}},
    };
    // Reference images, one per case and in the same order, each drawn right after a reset so that
    // no earlier size or outline can affect it.
    std::vector<Image> first;
    for (const Case& c : cases) {
        FontLibrary::Current().Reset(); // every face opened for this text alone
        first.push_back(TextRenderer::Rasterize(c.text, c.style, 1.5f));
        ASSERT_TRUE(first.back().Valid()) << c.text;
    }
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) {
            // Nothing is reset from here on. The first round goes through cases 0 to 4 and the
            // second through 4 to 0, so a text is drawn after different neighbours and state left
            // on a shared face would show.
            const Case& c = cases[round == 0 ? i : std::size(cases) - 1 - i];
            const Image& expected = first[round == 0 ? i : std::size(cases) - 1 - i];
            // Measuring comes before drawing, so the drawing also has to survive whatever
            // measuring did to the shared face.
            const auto measured = TextRenderer::Measure(c.text, c.style, 1.5f);
            const Image again = TextRenderer::Rasterize(c.text, c.style, 1.5f);
            ASSERT_TRUE(measured.has_value()) << c.text;
            EXPECT_EQ(*measured, std::make_pair(expected.width, expected.height)) << c.text;
            EXPECT_EQ(again.width, expected.width) << c.text;
            EXPECT_EQ(again.height, expected.height) << c.text;
            // Comparing inside EXPECT_TRUE keeps a failure from printing the pixel arrays; the
            // message names the text and size instead.
            EXPECT_TRUE(again.rgba == expected.rgba) << c.text << " at " << c.style.fontSize;
        }
}
