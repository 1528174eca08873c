// A window's renderer may keep the only copy of a picture: after it drops the CPU pixels the
// picture must still draw, a new picture must still reach it, and nothing that reads pixels
// back (offscreen screenshots, a page that still takes sprites) may lose them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

constexpr int SIDE = 96;

Image Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r; img.rgba[i + 1] = g; img.rgba[i + 2] = b; img.rgba[i + 3] = 255;
    }
    return img;
}

// A screen item over the middle of the design screen.
DrawItem Middle(EDrawKind kind, Vec2 size) {
    DrawItem it;
    it.space = EDrawSpace::Screen;
    it.kind = kind;
    it.center = {375, 667};
    it.size = size;
    return it;
}

struct Rgb { int r, g, b; };

class SdlRenderBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = test::MakeApp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, SIDE, SIDE, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        SdlRenderBackend::SetWindowChoice(ERendererChoice::Software);
        windowed_ = SdlRenderBackend::Create({.window = window_});
        offscreen_ = SdlRenderBackend::Create({.width = SIDE, .height = SIDE});
        ASSERT_NE(windowed_, nullptr);
        ASSERT_NE(offscreen_, nullptr);
    }
    void TearDown() override {
        windowed_.reset();
        offscreen_.reset();
        SdlRenderBackend::SetWindowChoice(ERendererChoice::Auto);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Draws one frame of `items` and returns the colour at the middle of the output.
    Rgb DrawFrame(SdlRenderBackend& backend, const std::vector<DrawItem>& items) {
        DrawList list;
        for (const DrawItem& i : items) list.Add(i);
        int w = 0, h = 0;
        backend.OutputSize(w, h);
        const RenderView view{.mapping = ScreenMapping::ForWindow(static_cast<float>(w), static_cast<float>(h))};
        atlas_.SetScale(view.mapping.scale);
        backend.Draw(list, view, atlas_);
        const Image img = backend.ReadPixels();
        if (!img.Valid()) return {-1, -1, -1};
        const std::uint8_t* p = img.rgba.data() + (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4u;
        return {p[0], p[1], p[2]};
    }
    std::unique_ptr<App> app_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderBackend> windowed_, offscreen_;
    SpriteAtlas atlas_;
};

bool Near(Rgb c, int r, int g, int b) { return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40; }

} // namespace

TEST_F(SdlRenderBackendTest, WindowKeepsTheOnlyCopyOfDisposablePictures) {
    Texture label(Solid(8, 8, 255, 0, 0));
    label.SetPixelsDisposable(true);
    Texture kept(Solid(8, 8, 0, 0, 255));
    DrawItem item = Middle(EDrawKind::Texture, {750, 1334});
    item.texture = &label;

    EXPECT_TRUE(Near(DrawFrame(*windowed_, {item}), 255, 0, 0));
    EXPECT_TRUE(label.PixelsReleased());
    EXPECT_TRUE(label.GetImage().rgba.empty());
    EXPECT_EQ(label.Width(), 8); // items are still sized by it
    // Drawn from the renderer's copy, not uploaded again.
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {item}), 255, 0, 0));
    EXPECT_EQ(windowed_->Stats().uploads, 0);

    // A new picture brings pixels again; it is shown and then dropped in its turn.
    label.SetImage(Solid(4, 6, 0, 255, 0));
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {item}), 0, 255, 0));
    EXPECT_TRUE(label.PixelsReleased());

    // Pictures that did not allow it keep their pixels.
    item.texture = &kept;
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {item}), 0, 0, 255));
    EXPECT_FALSE(kept.PixelsReleased());
    EXPECT_EQ(kept.GetImage().rgba.size(), 8u * 8u * 4u);
}

TEST_F(SdlRenderBackendTest, OffscreenRenderersAndSettlingPicturesKeepPixels) {
    // Screenshots are drawn offscreen by renderers made again at each capture size.
    Texture label(Solid(8, 8, 255, 0, 0));
    label.SetPixelsDisposable(true);
    DrawItem item = Middle(EDrawKind::Texture, {750, 1334});
    item.texture = &label;
    EXPECT_TRUE(Near(DrawFrame(*offscreen_, {item}), 255, 0, 0));
    EXPECT_FALSE(label.PixelsReleased());

    // A picture that waits for a few unchanged frames keeps its pixels until then, and a
    // change starts the wait again.
    Texture page(Solid(8, 8, 0, 255, 0));
    page.SetPixelsDisposable(true, 3);
    item.texture = &page;
    for (int frame = 0; frame < 3; ++frame) DrawFrame(*windowed_, {item});
    EXPECT_FALSE(page.PixelsReleased());
    page.EditImage();
    for (int frame = 0; frame < 3; ++frame) DrawFrame(*windowed_, {item});
    EXPECT_FALSE(page.PixelsReleased());
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {item}), 0, 255, 0));
    EXPECT_TRUE(page.PixelsReleased());
}

TEST_F(SdlRenderBackendTest, AtlasPageTakenOverByTheWindowTakesNoMoreSprites) {
    const auto svg = [](const char* fill) {
        return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\"><rect width=\"100%\" "
                           "height=\"100%\" fill=\"") + fill + "\"/></svg>";
    };
    ASSERT_TRUE(SpriteLibrary::AddSvg("backend_red", svg("#ff0000")));
    ASSERT_TRUE(SpriteLibrary::AddSvg("backend_blue", svg("#0000ff")));
    DrawItem red = Middle(EDrawKind::Sprite, {200, 200});
    red.sprite = InternSprite("backend_red");
    DrawItem blue = red;
    blue.sprite = InternSprite("backend_blue");

    // Drawn unchanged long enough, the page's pixels live in the window's renderer only.
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {red}), 255, 0, 0));
    ASSERT_EQ(atlas_.Pages().size(), 1u);
    const Texture* first = atlas_.Pages().front().get();
    EXPECT_FALSE(first->PixelsReleased()); // more sprites may still come for this screen
    for (int frame = 0; frame < 200 && !first->PixelsReleased(); ++frame) DrawFrame(*windowed_, {red});
    ASSERT_TRUE(first->PixelsReleased());

    // A sprite arriving later goes onto a page of its own, and both still draw.
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {blue}), 0, 0, 255));
    ASSERT_EQ(atlas_.Pages().size(), 2u);
    EXPECT_EQ(atlas_.Get(red.sprite)->page, first);
    EXPECT_NE(atlas_.Get(blue.sprite)->page, first);
    EXPECT_TRUE(Near(DrawFrame(*windowed_, {red}), 255, 0, 0));
}

TEST_F(SdlRenderBackendTest, StretchedPictureReachingPastTheEdgeShowsItsOwnPart) {
    // 75 × 133 pixels: one window pixel per ten design pixels.
    auto small = SdlRenderBackend::Create({.width = 75, .height = 133});
    ASSERT_NE(small, nullptr);
    // Left half red, right half blue, stretched ten times past the right or the left edge.
    Image img = Solid(8, 8, 255, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) {
            std::uint8_t* p = &img.rgba[static_cast<size_t>((y * 8 + x) * 4)];
            p[0] = 0; p[2] = 255;
        }
    Texture picture(std::move(img));
    // Pixels next to the colour change are filtered: there only the stronger colour counts.
    struct Case { float centerX; int pixelX; bool red; bool nearChange = false; };
    const Case cases[] = {
        // spans window x 20..100, blue from 60
        {600, 30, true}, {600, 50, true}, {600, 58, true, true}, {600, 62, false, true}, {600, 68, false}, {600, 74, false},
        // spans window x -25..55, blue from 15
        {150, 0, true}, {150, 8, true}, {150, 12, true, true}, {150, 17, false, true}, {150, 25, false}, {150, 50, false},
    };
    for (const Case& c : cases) {
        DrawItem item = Middle(EDrawKind::Texture, {800, 400});
        item.center.x = c.centerX;
        item.texture = &picture;
        DrawList list;
        list.Add(item);
        const RenderView view{.mapping = ScreenMapping::ForWindow(75, 133)};
        small->Draw(list, view, atlas_);
        const Image out = small->ReadPixels();
        ASSERT_TRUE(out.Valid());
        const std::uint8_t* p = &out.rgba[static_cast<size_t>((66 * out.width + c.pixelX) * 4)];
        const std::string at = "centre " + std::to_string(c.centerX) + ", pixel " + std::to_string(c.pixelX) + ": " +
                               std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
        if (c.nearChange) {
            EXPECT_EQ(p[0] > p[2], c.red) << at;
            continue;
        }
        EXPECT_EQ(p[0] > 200 && p[2] < 60, c.red) << at;
        EXPECT_EQ(p[2] > 200 && p[0] < 60, !c.red) << at;
    }
}

TEST_F(SdlRenderBackendTest, FullScreenCoversReachEveryEdgeOfAWindow) {
    // A window of 450 × 800 pixels draws art at 0.6 of its design size, where a 16-pixel
    // square is 9.6 pixels: the covers below are stretched far past every edge of it, as a
    // splash background and a panel's dim are.
    SDL_Window* window = SDL_CreateWindow("covers", 0, 0, 450, 800, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    auto windowed = SdlRenderBackend::Create({.window = window});
    auto offscreen = SdlRenderBackend::Create({.width = 450, .height = 800});
    ASSERT_NE(windowed, nullptr);
    ASSERT_NE(offscreen, nullptr);
    ASSERT_TRUE(SpriteLibrary::AddSvg("backend_square16", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                                                          "<rect width=\"16\" height=\"16\" fill=\"#ffffff\"/></svg>"));
    DrawItem ground;
    ground.sprite = InternSprite("backend_square16");
    ground.size = {9.0f, 18.0f}; // world units, wider and taller than the view
    ground.color = Color::FromBytes(255, 244, 214);
    DrawItem dim = Middle(EDrawKind::Sprite, {900, 2000});
    dim.sprite = ground.sprite;
    dim.color = Color{0.0f, 0.0f, 0.0f, 0.5f};
    struct Case { const char* name; std::vector<DrawItem> items; Rgb want; };
    const Case cases[] = {{"ground", {ground}, {255, 244, 214}}, {"dim over the ground", {ground, dim}, {128, 122, 107}}};
    for (SdlRenderBackend* backend : {windowed.get(), offscreen.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(backend == windowed.get() ? "window, " : "offscreen, ") + c.name);
            DrawList list;
            for (const DrawItem& i : c.items) list.Add(i);
            const RenderView view{.mapping = ScreenMapping::ForWindow(450, 800)};
            atlas_.SetScale(view.mapping.scale);
            backend->Draw(list, view, atlas_);
            const Image out = backend->ReadPixels();
            ASSERT_TRUE(out.Valid());
            ASSERT_EQ(out.width, 450);
            // The outermost columns and rows, and a few in from them, where a seam shows.
            for (const auto& [x, y] : {std::pair{0, 400}, {2, 400}, {447, 400}, {449, 400}, {420, 400}, {225, 0}, {225, 799}, {449, 799}}) {
                const std::uint8_t* p = &out.rgba[static_cast<size_t>((y * out.width + x) * 4)];
                EXPECT_TRUE(std::abs(p[0] - c.want.r) <= 3 && std::abs(p[1] - c.want.g) <= 3 && std::abs(p[2] - c.want.b) <= 3)
                    << "pixel " << x << ", " << y << ": " << int(p[0]) << " " << int(p[1]) << " " << int(p[2]);
            }
        }
    }
    windowed.reset();
    SDL_DestroyWindow(window);
}
