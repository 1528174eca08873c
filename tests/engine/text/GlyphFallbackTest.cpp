// Letters the CJK font lacks (Turkish ş ğ ı İ) come from the fallback font: coverage, a
// shared baseline, effects, wrapping and alignment of mixed runs, and every translation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"

using namespace engine;

namespace {

constexpr int INK = 128;

int Alpha(const Image& img, int x, int y) {
    return img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4 + 3];
}

// Bounding box of the inked pixels inside columns [x0, x1); {-1,-1,-1,-1} when blank.
struct Box {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool Empty() const { return left < 0; }
};
Box InkBox(const Image& img, int x0 = 0, int x1 = -1) {
    if (x1 < 0) x1 = img.width;
    Box b;
    for (int y = 0; y < img.height; ++y)
        for (int x = std::max(0, x0); x < std::min(x1, img.width); ++x) {
            if (Alpha(img, x, y) <= INK) continue;
            if (b.Empty()) b = {x, x, y, y};
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    return b;
}

class GlyphFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
        if (FontLibrary::Current().ChainLength() < 2) GTEST_SKIP() << "fonts-noto-core is not installed";
    }
};

// Runs `body` with the fallback font switched off, then restores the normal chain.
template <class F>
void WithoutFallback(F&& body) {
    setenv("SPLITSTONE_FALLBACK_FONT", "/nonexistent/NotoSans-Regular.ttf", 1);
    FontLibrary::Current().Reset();
    body();
    unsetenv("SPLITSTONE_FALLBACK_FONT");
    FontLibrary::Current().Reset();
}

} // namespace

TEST_F(GlyphFallbackTest, TurkishLettersAreRealGlyphsFromTheFallbackFont) {
    const std::string turkish = "Taş değil, ışık İptal";
    EXPECT_EQ(TextRenderer::MissingGlyphs(turkish, false), 0);
    EXPECT_EQ(TextRenderer::MissingGlyphs(turkish, true), 0);
    // The primary font really lacks them; otherwise this test proves nothing.
    WithoutFallback([&] { EXPECT_GE(TextRenderer::MissingGlyphs(turkish, false), 4); });

    const TextStyle style{.fontSize = 40};
    // A missing-glyph box is the same picture for every letter; real letters differ.
    const char* letters[] = {"ş", "ğ", "ı", "İ", "Ş"};
    std::vector<std::vector<std::uint8_t>> pictures;
    for (const char* l : letters) {
        const Image img = TextRenderer::Rasterize(l, style, 1.0f);
        ASSERT_TRUE(img.Valid()) << l;
        for (const auto& seen : pictures) EXPECT_NE(img.rgba, seen) << l;
        pictures.push_back(img.rgba);
    }

    // "Taş": ink in the columns after "Ta", reaching below the baseline (the cedilla), which
    // neither a plain "s" nor a box does.
    const Image ta = TextRenderer::Rasterize("Ta", style, 1.0f);
    const Image tas = TextRenderer::Rasterize("Taş", style, 1.0f);
    const Image tass = TextRenderer::Rasterize("Tas", style, 1.0f);
    ASSERT_TRUE(ta.Valid() && tas.Valid() && tass.Valid());
    const Box cedilla = InkBox(tas, ta.width);
    const Box plainS = InkBox(tass, ta.width);
    ASSERT_FALSE(cedilla.Empty());
    ASSERT_FALSE(plainS.Empty());
    EXPECT_GT(cedilla.bottom, plainS.bottom + 2);
    EXPECT_EQ(tas.height, ta.height); // line height stays the primary font's
}

TEST_F(GlyphFallbackTest, FallbackRunsSitOnThePrimaryBaseline) {
    // 'x' comes from the CJK font, the dotless 'ı' from Noto Sans: both stand on the baseline
    // and are an x-height tall, so their ink must end on the same row.
    const TextStyle style{.fontSize = 60};
    const Image x = TextRenderer::Rasterize("x", style, 1.0f);
    const Image xi = TextRenderer::Rasterize("xı", style, 1.0f);
    ASSERT_TRUE(x.Valid() && xi.Valid());
    const Box left = InkBox(xi, 0, x.width);
    const Box right = InkBox(xi, x.width);
    ASSERT_FALSE(left.Empty());
    ASSERT_FALSE(right.Empty());
    EXPECT_NEAR(left.bottom, right.bottom, 1);
    EXPECT_NEAR(left.top, right.top, 3);
    EXPECT_EQ(left.bottom, InkBox(x).bottom); // the primary run did not move either
}

TEST_F(GlyphFallbackTest, MixedScriptsOnOneLine) {
    const std::string mixed = "金币 Taş Загрузка キャンセル";
    const TextStyle style{.fontSize = 32};
    for (bool bold : {false, true}) EXPECT_EQ(TextRenderer::MissingGlyphs(mixed, bold), 0) << bold;
    const Image line = TextRenderer::Rasterize(mixed, style, 1.0f);
    const Image cjk = TextRenderer::Rasterize("金币", style, 1.0f);
    ASSERT_TRUE(line.Valid() && cjk.Valid());
    EXPECT_EQ(line.height, cjk.height);
    // Each script's stretch of the line carries ink: the pieces are laid side by side.
    const Image head = TextRenderer::Rasterize("金币 Taş", style, 1.0f);
    const Image tail = TextRenderer::Rasterize(" Загрузка キャンセル", style, 1.0f);
    ASSERT_TRUE(head.Valid() && tail.Valid());
    EXPECT_NEAR(line.width, head.width + tail.width, 4);
    EXPECT_FALSE(InkBox(line, 0, head.width / 2).Empty());
    EXPECT_FALSE(InkBox(line, head.width + 4, line.width).Empty());
}

TEST_F(GlyphFallbackTest, EffectsKeepTheirGeometryOnFallbackText) {
    const std::string text = "Taş 12";
    const Image base = TextRenderer::Rasterize(text, TextStyle{.fontSize = 30}, 1.0f);
    const Image outlined = TextRenderer::Rasterize(
        text, TextStyle{.fontSize = 30, .effect = ETextEffect::Outline, .effectColor = {0, 0, 0, 1}, .effectDistance = 3}, 1.0f);
    const Image shadowed = TextRenderer::Rasterize(text, TextStyle{.fontSize = 30, .effect = ETextEffect::Shadow, .effectDistance = 3}, 1.0f);
    ASSERT_TRUE(base.Valid() && outlined.Valid() && shadowed.Valid());
    EXPECT_EQ(outlined.width, base.width + 6);
    EXPECT_EQ(outlined.height, base.height + 6);
    EXPECT_EQ(shadowed.width, base.width + 3);
    // The outline surrounds the fallback letter too: black ink left and right of the white ş.
    const Image ta = TextRenderer::Rasterize("Ta", TextStyle{.fontSize = 30}, 1.0f);
    bool blackAroundS = false;
    for (int y = 0; y < outlined.height; ++y)
        for (int x = ta.width + 3; x < outlined.width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(outlined.width) + static_cast<size_t>(x)) * 4;
            blackAroundS |= outlined.rgba[i + 3] == 255 && outlined.rgba[i] < 10;
        }
    EXPECT_TRUE(blackAroundS);
}

TEST_F(GlyphFallbackTest, WrappingHonoursTheWidthWithMixedRuns) {
    struct Case {
        const char* text;
        float wrap;
        int minLines;
    } cases[] = {
        {"Reklam izleyerek altınları iki katına çıkar ve ödülü şimdi al", 200, 3},
        {"激励视屏ğ金币金币金币金币金币金币金币金币", 150, 2}, // no spaces: breaks between CJK characters
        {"şşşşşşşşşşşşşşşşşşşşşşşşşşşşşş", 100, 3},             // one word wider than the line
        {"Taş\nİptal", 0, 2},
    };
    const Image one = TextRenderer::Rasterize("Ta", TextStyle{.fontSize = 24}, 1.0f);
    const Image two = TextRenderer::Rasterize("Ta\nIp", TextStyle{.fontSize = 24}, 1.0f);
    ASSERT_TRUE(one.Valid() && two.Valid());
    const int skip = two.height - one.height;
    ASSERT_GT(skip, 0);
    for (const Case& c : cases) {
        const Image img = TextRenderer::Rasterize(c.text, TextStyle{.fontSize = 24, .wrapWidth = c.wrap}, 1.0f);
        ASSERT_TRUE(img.Valid()) << c.text;
        if (c.wrap > 0) {
            EXPECT_LE(img.width, c.wrap) << c.text;
        }
        // Lines are the primary font's line skip apart, like text without fallback letters.
        EXPECT_EQ((img.height - one.height) % skip, 0) << c.text;
        EXPECT_GE((img.height - one.height) / skip + 1, c.minLines) << c.text;
    }
}

TEST_F(GlyphFallbackTest, EachLineIsAlignedOnItsOwn) {
    struct Case {
        ETextAlignment align;
        int expectLeft; // 0: at the left edge, 1: centred, 2: at the right edge
    } cases[] = {{ETextAlignment::Left, 0}, {ETextAlignment::Center, 1}, {ETextAlignment::Right, 2}};
    const Image wide = TextRenderer::Rasterize("İptal İptal İptal", TextStyle{.fontSize = 30}, 1.0f);
    const Image narrow = TextRenderer::Rasterize("ş", TextStyle{.fontSize = 30}, 1.0f);
    ASSERT_TRUE(wide.Valid() && narrow.Valid());
    for (const Case& c : cases) {
        const Image img = TextRenderer::Rasterize("ş\nİptal İptal İptal", TextStyle{.fontSize = 30, .alignment = c.align}, 1.0f);
        ASSERT_TRUE(img.Valid());
        EXPECT_EQ(img.width, wide.width);
        // Ink of the short first line only.
        Image top = img;
        top.height = narrow.height;
        const Box first = InkBox(top);
        ASSERT_FALSE(first.Empty());
        const int expected = c.expectLeft * (img.width - narrow.width) / 2;
        EXPECT_NEAR(first.left, expected + InkBox(narrow).left, 2) << static_cast<int>(c.align);
    }
}

TEST_F(GlyphFallbackTest, ClosingPunctuationNeverStartsAWrappedLine) {
    TTF_Font* primary = FontLibrary::Current().Get(24, false);
    ASSERT_NE(primary, nullptr);
    TTF_Font* const faces[] = {primary};
    int w = 0, h = 0;
    TTF_SizeUTF8(primary, "金币金", &w, &h);
    // Three characters fit; the full stop after the third must drag the third along.
    const auto lines = TextLayout::Lay("金币金。金币", faces, w + 1);
    ASSERT_GE(lines.size(), 2u);
    for (const TextLine& line : lines) {
        ASSERT_FALSE(line.runs.empty());
        EXPECT_NE(line.runs.front().text.rfind("。", 0), 0u) << line.runs.front().text;
        EXPECT_LE(line.width, w + 1);
    }
}

TEST_F(GlyphFallbackTest, MalformedUtf8InFallbackTextStillDraws) {
    const char* broken[] = {"Ta\xC5ş", "ş\xFF\xFE", "İ\xE4\xB8", "\xF0\x9F\x98ğ"};
    for (const char* text : broken) {
        const Image img = TextRenderer::Rasterize(text, TextStyle{.fontSize = 24, .wrapWidth = 40}, 1.0f);
        EXPECT_TRUE(img.Valid()) << text;
    }
}

TEST_F(GlyphFallbackTest, AnOverlongFormShowsAsReplacementNotAsTheLetterItSpells) {
    TTF_Font* primary = FontLibrary::Current().Get(24, false);
    ASSERT_NE(primary, nullptr);
    TTF_Font* const faces[] = {primary};
    const auto lines = TextLayout::Lay("a\xC0\xAF" "b", faces, 0); // '/' spelt in two bytes
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    EXPECT_EQ(lines[0].runs[0].text, "a\uFFFD\uFFFD" "b");
}

TEST_F(GlyphFallbackTest, EveryTranslationHasAGlyphForEveryCharacter) {
    // One folder per language, one file per area: every file of every language.
    const std::filesystem::path dir = std::filesystem::path(SPLITSTONE_ASSET_DIR) / "lang";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        const nlohmann::json terms = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(terms.is_object()) << entry.path();
        for (const auto& [key, value] : terms.items()) {
            ASSERT_TRUE(value.is_string()) << entry.path() << " " << key;
            const std::string text = value.get<std::string>();
            for (bool bold : {false, true})
                EXPECT_EQ(TextRenderer::MissingGlyphs(text, bold), 0)
                    << entry.path().lexically_relative(dir) << " " << key << " \"" << text << "\" bold=" << bold;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(GlyphFallbackMissingTest, NoFallbackFontWarnsOnceAndTheCjkFontStillDraws) {
    if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    int warnings = 0, errors = 0;
    std::string line;
    Log::SetListener([&](ELogLevel level, std::string_view text) {
        if (level == ELogLevel::Warning) { ++warnings; line = text; }
        if (level == ELogLevel::Error) ++errors;
    });
    Image a, b;
    int missing = 0;
    WithoutFallback([&] {
        a = TextRenderer::Rasterize("Taş", TextStyle{}, 1.0f);
        b = TextRenderer::Rasterize("İptal", TextStyle{.bold = true, .wrapWidth = 30}, 1.0f);
        missing = TextRenderer::MissingGlyphs("Taş İptal", false);
    });
    Log::SetListener({});
    EXPECT_TRUE(a.Valid());
    EXPECT_TRUE(b.Valid());
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(warnings, 1);
    EXPECT_NE(line.find("fonts-noto-core"), std::string::npos) << line;
}
