// SVG art: sizes at a pixel scale, straight alpha, nine-slice borders and bad input.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgImage.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Collects the warning and error lines logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        // The callback holds this object's address, so the capture must stay where it was built
        // and unhook itself before it dies.
        Log::SetListener([this](ELogLevel level, std::string_view line) {
            // The comparison relies on ELogLevel being ordered by severity. The view is copied
            // into a string because it need not outlive the call.
            if (level >= ELogLevel::Warning) lines.emplace_back(line);
        });
    }
    // Leaves an empty listener, not the one set before, so use one capture at a time.
    ~LogCapture() { Log::SetListener({}); }
};

// Left half opaque red, right half red at half opacity.
constexpr const char* HALVES = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="50" fill="#ff0000" fill-opacity="0.5"/>
</svg>)";

// Rows are packed with four bytes per pixel: in an image 100 wide, (20, 20) starts at byte (20 *
// 100 + 20) * 4 = 8080. There is no bounds check, and the pointer lasts only as long as the
// image's pixels.
const std::uint8_t* Pixel(const Image& img, int x, int y) {
    return img.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u;
}

TEST(SvgImageTest, RasterisesAtScaleOneAndTwo) {
    auto svg = SvgImage::FromText(HALVES, "halves");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->Size(), (Vec2{100, 50}));
    // Each scale gives whole sizes, 150 by 75 at 1.5, so the casts below lose nothing and rounding
    // of odd sizes is not tested.
    for (float scale : {1.0f, 2.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        const Image img = svg->Rasterize(scale);
        ASSERT_TRUE(img.Valid());
        EXPECT_EQ(img.width, static_cast<int>(100 * scale));
        EXPECT_EQ(img.height, static_cast<int>(50 * scale));
        // The split between the halves moves with the scale.
        EXPECT_EQ(Pixel(img, static_cast<int>(49 * scale), 10)[3], 255);
        // Samples stay clear of the blended seam: at 1.5 the split is at 75 and the columns read
        // are 73 and 76. Half opacity is about 128, well under 200.
        EXPECT_LT(Pixel(img, static_cast<int>(51 * scale), 10)[3], 200);
    }
}

TEST(SvgImageTest, HalfTransparentPixelComesOutStraightNotPremultiplied) {
    auto svg = SvgImage::FromText(HALVES, "halves");
    ASSERT_TRUE(svg);
    const Image img = svg->Rasterize(1.0f);
    const std::uint8_t* opaque = Pixel(img, 20, 20);
    EXPECT_EQ(opaque[0], 255);
    EXPECT_EQ(opaque[3], 255);
    // The middle of the right half, away from edges where smoothing could change the alpha.
    const std::uint8_t* half = Pixel(img, 75, 25);
    // Premultiplied output would read about 128 in red; straight alpha keeps the full red.
    EXPECT_NEAR(half[3], 128, 2);
    EXPECT_GE(half[0], 252);
    EXPECT_EQ(half[1], 0);
    EXPECT_EQ(half[2], 0);
}

// A malformed list must give four zeros, never the numbers read so far, and exactly one warning. A
// missing attribute is normal and stays silent. The parser gets raw text, so the roots here need
// no closing tag.
TEST(SvgImageTest, SliceAttributeIsParsedOrIgnoredWithAWarning) {
    struct Case { const char* root; std::array<float, 4> want; bool warns; };
    const Case cases[] = {
        {R"(<svg width="10" height="10" data-slice="4 3 2 1">)", {4, 3, 2, 1}, false},
        {R"(<svg width="10" height="10" data-slice='1.5 2 2.5 3'>)", {1.5f, 2, 2.5f, 3}, false},
        {R"(<svg width="10" height="10">)", {0, 0, 0, 0}, false},
        {R"(<svg width="10" data-slice="1 2 3">)", {0, 0, 0, 0}, true},
        {R"(<svg width="10" data-slice="1 2 3 4 5">)", {0, 0, 0, 0}, true},
        {R"(<svg width="10" data-slice="1 -2 3 4">)", {0, 0, 0, 0}, true},
        {R"(<svg width="10" data-slice="a b c d">)", {0, 0, 0, 0}, true},
        {R"(<svg width="10" data-slice="1 2 3 4)", {0, 0, 0, 0}, true},
        // Only the root element counts.
        {R"(<svg width="10"><g data-slice="1 2 3 4"/>)", {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Built anew for each case, so the count starts at zero and one case's warning cannot hide
        // another's silence.
        LogCapture log;
        EXPECT_EQ(ParseSvgSlice(c.root, "case"), c.want);
        EXPECT_EQ(log.lines.size(), c.warns ? 1u : 0u);
    }
}

// Covers three separate failures: no file, text that does not parse, and valid XML that gives no
// size.
TEST(SvgImageTest, BadInputIsOneErrorAndNoImage) {
    test::TempFolder folder; // its own folder: test processes run side by side
    const std::filesystem::path& dir = folder.Path();
    {
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before FromFile reads it. missing.svg is deliberately never written.
        std::ofstream(dir / "garbage.svg") << "<svg this is not xml";
        std::ofstream(dir / "sizeless.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)";
    }
    for (const char* name : {"missing.svg", "garbage.svg", "sizeless.svg"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(SvgImage::FromFile(dir / name), nullptr);
        // Must stop the test on a wrong count, since the next line indexes the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(name), std::string::npos) << log.lines[0];
    }
}

// The library is shared by all four names while the capture is new for each, so every name must
// log its own line.
TEST(SpriteLibraryTest, MissingOrUnsafeSpriteLogsOnceAndHasNoArt) {
    SpriteLibrary library;
    for (const char* name : {"no_such_sprite_anywhere", "../etc/passwd", "ui/../../x", ".hidden"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        // Three lookups with one logged line show that a failed lookup is remembered, which keeps
        // a sprite drawn every frame from flooding the log.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(library.Lookup(InternSprite(name)), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(SpriteLibraryTest, ToolkitArtLoadsWithItsSizeAndBorders) {
    struct Art { const char* name; bool sliced; };
    const Art art[] = {
        {"ui_button_blue", true}, {"ui_button_green", true}, {"ui_button_orange", true}, {"ui_button_grey", true},
        {"ui_panel", true},       {"ui_panel_dark", true},   {"ui_bar_track", true},     {"ui_bar_fill", true},
        {"ui_toggle_on", false},  {"ui_toggle_off", false},  {"ui_ring", false},         {"ui_circle", false},
        {"ui_white", false},
    };
    SpriteLibrary library;
    // Lives across the whole loop, so the final check fails if loading or rasterising any of the
    // pieces logs a warning or error.
    LogCapture log;
    for (const Art& a : art) {
        SCOPED_TRACE(a.name);
        const SpriteInfo* info = library.Lookup(InternSprite(a.name));
        // Stops here on missing art, because the rest of the loop reads through the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_GT(info->size.x, 0);
        EXPECT_GT(info->size.y, 0);
        const bool sliced = info->svg->Sliced();
        EXPECT_EQ(sliced, a.sliced);
        // Borders must leave a stretchable middle.
        EXPECT_LT(info->slice[0] + info->slice[2], info->size.x);
        // Entries 0 and 2 take from the width, 1 and 3 from the height: borders of 4 3 2 1 use 6
        // across and 4 down. The strict comparison refuses borders that just meet, and unsliced
        // art passes with zeros.
        EXPECT_LT(info->slice[1] + info->slice[3], info->size.y);
        const Image img = info->svg->Rasterize(2.0f);
        ASSERT_TRUE(img.Valid());
        // Something is drawn in the middle of every piece of art except the ring's hole.
        const std::uint8_t* mid = Pixel(img, img.width / 2, img.height / 2);
        if (std::string(a.name) != "ui_ring") {
            EXPECT_GT(mid[3], 0);
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST(SpriteLibraryTest, AddedArtReplacesEarlierArtOfThatName) {
    SpriteLibrary library;
    // The id is interned before any art exists and keeps working through both replacements, since
    // it belongs to the name and not to the picture.
    const SpriteId id = InternSprite("test_added");
    ASSERT_TRUE(library.Add("test_added", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"/>)"));
    EXPECT_EQ(library.Lookup(id)->size, (Vec2{30, 20}));
    const unsigned before = library.Version();
    ASSERT_TRUE(library.Add("test_added", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)"));
    // Looked up again after each Add, so the test does not depend on an earlier SpriteInfo pointer
    // staying valid.
    EXPECT_EQ(library.Lookup(id)->size, (Vec2{8, 4}));
    // Asks only that the number changed, which lets holders of older art notice the replacement;
    // by how much is left open.
    EXPECT_NE(library.Version(), before);
    // Starts after the two good additions, so the single line counted comes from the failed one.
    LogCapture log;
    EXPECT_FALSE(library.Add("test_added", "not svg"));
    EXPECT_EQ(log.lines.size(), 1u);
    // A failed replacement keeps the art that was there.
    EXPECT_EQ(library.Lookup(id)->size, (Vec2{8, 4}));
}

} // namespace
