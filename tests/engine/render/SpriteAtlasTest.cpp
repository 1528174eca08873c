// The atlas packs sprites onto pages that grow as they fill: a sprite placed before its page
// grew must still point at its own pixels, and a frame's new sprites share shelves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

std::string SolidSvg(int w, int h, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\"><rect width=\"100%\" height=\"100%\" fill=\"" + fill + "\"/></svg>";
}

// The page pixel at the centre of the sprite's part of its page.
const std::uint8_t* Centre(const AtlasSprite& s) {
    const Image& page = s.page->GetImage();
    const int x = static_cast<int>((s.uv.x + s.uv.w / 2) * static_cast<float>(page.width));
    const int y = static_cast<int>((s.uv.y + s.uv.h / 2) * static_cast<float>(page.height));
    return page.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(page.width) + static_cast<size_t>(x)) * 4u;
}

} // namespace

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = test::MakeApp();
        ASSERT_TRUE(SpriteLibrary::AddSvg("atlas_red", SolidSvg(40, 40, "#ff0000")));
        ASSERT_TRUE(SpriteLibrary::AddSvg("atlas_blue", SolidSvg(200, 150, "#0000ff")));
        ASSERT_TRUE(SpriteLibrary::AddSvg("atlas_green", SolidSvg(300, 300, "#00ff00")));
    }
    std::unique_ptr<App> app_;
};

TEST_F(SpriteAtlasTest, PagesGrowAsTheyFillAndEarlierSpritesKeepTheirPixels) {
    SpriteAtlas atlas(SpriteAtlasDef{.pageSize = 1024, .padding = 2});

    const AtlasSprite* red = atlas.Get(InternSprite("atlas_red"));
    ASSERT_NE(red, nullptr);
    const Texture* page = red->page;
    EXPECT_EQ(page->Height(), 128); // one step, not the whole page
    // Each taller sprite opens a shelf below the last one: the page grows twice.
    const AtlasSprite* blue = atlas.Get(InternSprite("atlas_blue"));
    const AtlasSprite* green = atlas.Get(InternSprite("atlas_green"));
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(blue->page, page);
    EXPECT_EQ(green->page, page);
    EXPECT_EQ(page->Height(), 512); // 44 + 154 + 304 rows of shelves, rounded up
    EXPECT_EQ(atlas.Pages().size(), 1u);

    // Rows: each shelf's top plus the padding.
    struct Case { const AtlasSprite* sprite; int r, g, b; float top, pixelHeight; };
    const Case cases[] = {{red, 255, 0, 0, 2, 40}, {blue, 0, 0, 255, 46, 150}, {green, 0, 255, 0, 200, 300}};
    for (const Case& c : cases) {
        const std::uint8_t* p = Centre(*c.sprite);
        EXPECT_EQ(p[0], c.r);
        EXPECT_EQ(p[1], c.g);
        EXPECT_EQ(p[2], c.b);
        EXPECT_EQ(p[3], 255);
        // The part of the page is exactly the sprite's pixels.
        EXPECT_FLOAT_EQ(c.sprite->uv.y * static_cast<float>(page->Height()), c.top);
        EXPECT_FLOAT_EQ(c.sprite->uv.h * static_cast<float>(page->Height()), c.pixelHeight);
    }
}

TEST_F(SpriteAtlasTest, AFramesNewSpritesArePackedTallestFirst) {
    SpriteAtlas atlas(SpriteAtlasDef{.pageSize = 1024, .padding = 2});
    const SpriteId red = InternSprite("atlas_red"), blue = InternSprite("atlas_blue"), green = InternSprite("atlas_green");
    std::vector<SpriteId> ids = {red, blue, 0, green, red};
    atlas.Prepare(ids);
    EXPECT_EQ(ids.size(), 3u); // each new sprite once
    ASSERT_EQ(atlas.SpriteCount(), 3u);
    // All three share the green one's shelf: 304 rows, rounded up to a step.
    const AtlasSprite* shown[] = {atlas.Get(red), atlas.Get(blue), atlas.Get(green)};
    for (const AtlasSprite* s : shown) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->page->Height(), 384);
        EXPECT_FLOAT_EQ(s->uv.y * 384.0f, 2.0f);
    }
    // Held sprites are left out of the next frame's batch.
    std::vector<SpriteId> again = {green, blue};
    atlas.Prepare(again);
    EXPECT_TRUE(again.empty());
}
