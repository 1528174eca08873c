// Whole frames drawn by the software renderer, checked by where colour lands (not by exact
// pixel values, which depend on filtering).

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "support/ScopedEnv.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Submits whatever items a test gives it (what the widget toolkit does for real).
class ItemSource : public Cloneable<ItemSource, Renderable> {
public:
    // Kept from frame to frame: the same items are submitted again, in this order, until the test
    // changes them.
    std::vector<DrawItem> items;
    void Submit(DrawList& list) override {
        for (const DrawItem& i : items) list.Add(i);
    }
};

struct Rgba { int r, g, b, a; };

// Drops the fraction of a coordinate and reads that pixel's four bytes. The point must lie inside
// the picture, since nothing checks it. In a 375-wide picture, (87, 183) is pixel 183 × 375 + 87 =
// 68712.
Rgba At(const Image& img, float fx, float fy) {
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const std::uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u;
    return {p[0], p[1], p[2], p[3]};
}
// The wide limits leave room for filtering and blending; alpha is not looked at.
bool IsRed(Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; }
// The colour left where nothing is drawn, including the bars beside the design column, within 3
// steps per channel.
bool IsBackdrop(Rgba c) {
    return std::abs(c.r - 24) < 4 && std::abs(c.g - 24) < 4 && std::abs(c.b - 28) < 4;
}

// Centre and size are in design pixels; layer and order keep their defaults, so tests set them
// afterwards.
DrawItem ScreenRect(Vec2 center, Vec2 size, Color color) {
    DrawItem it;
    it.space = EDrawSpace::Screen;
    it.kind = EDrawKind::Rect;
    it.center = center;
    it.size = size;
    it.color = color;
    return it;
}

// An opaque picture of one colour, so any sample of it can be judged without caring which texel
// was hit.
TexturePtr Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r; img.rgba[i + 1] = g; img.rgba[i + 2] = b; img.rgba[i + 3] = 255;
    }
    return std::make_shared<Texture>(std::move(img));
}

// A 375 × 667 offscreen frame: half the design size, so 50 window pixels per world unit
// and world (0, 0) at the centre (187.5, 333.5).
class RenderSystemTest : public ::testing::Test {
protected:
    // Builds the scene with a camera already in it, then the test's own objects. The scene is
    // built before this returns, so pointers that a test stores from its build function can be
    // used straight away.
    std::unique_ptr<App> Make(std::function<void(Scene&)> build) {
        auto app = test::MakeApp([build](Scene& s) {
            // The name matters: a test finds the camera by it to move it.
            s.CreateObject("Main Camera").AddComponent<Camera>();
            build(s);
        });
        app->Render().SetOffscreenSize(375, 667);
        return app;
    }
};

TEST_F(RenderSystemTest, TintedSpriteLandsWhereTheCameraPutsIt) {
    SpriteRenderer* sprite = nullptr;
    auto app = Make([&](Scene& s) {
        auto& o = s.CreateObject("Red");
        o.GetTransform().SetPosition({-2.0f, 3.0f, 0.0f});
        sprite = &o.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_white", .color = {1, 0, 0, 1}, .size = {1, 1}});
    });
    test::RunFrames(*app, 2);
    // Capture draws the scene as it stands at the call, so the later changes in this test show up
    // without running more frames.
    Image img = app->Render().Capture();
    ASSERT_EQ(img.width, 375);
    ASSERT_EQ(img.height, 667);
    // Centre (-2, 3) → (87.5, 183.5); the square spans 25 pixels either way.
    EXPECT_TRUE(IsRed(At(img, 87, 183)));
    // The square covers x 62.5 to 112.5 and y 158.5 to 208.5. This point is near its top left
    // corner, while the next two lie just past its bottom and right edges.
    EXPECT_TRUE(IsRed(At(img, 66, 163)));
    EXPECT_TRUE(IsBackdrop(At(img, 87, 215)));
    EXPECT_TRUE(IsBackdrop(At(img, 120, 183)));
    EXPECT_TRUE(IsBackdrop(At(img, 187, 333)));

    // A shaken camera moves the picture the other way.
    GameObject::Find("Main Camera")->GetTransform().SetPosition({1.0f, 0.0f, -10.0f});
    img = app->Render().Capture();
    // One unit of camera movement is 50 pixels, so the centre goes from 87.5 to 37.5 and the old
    // spot is left empty.
    EXPECT_TRUE(IsRed(At(img, 37, 183)));
    EXPECT_TRUE(IsBackdrop(At(img, 87, 183)));

    // Hidden, or switched off, it draws nothing.
    sprite->SetVisible(false);
    img = app->Render().Capture();
    EXPECT_TRUE(IsBackdrop(At(img, 37, 183)));
    // Made visible again first, so that only the enabled switch can be what hides it next.
    sprite->SetVisible(true);
    sprite->SetEnabled(false);
    img = app->Render().Capture();
    EXPECT_TRUE(IsBackdrop(At(img, 37, 183)));
}

TEST_F(RenderSystemTest, ClipRectAndRadialFillLimitWhatIsDrawn) {
    ItemSource* src = nullptr;
    auto app = Make([&](Scene& s) { src = &s.CreateObject("UI").AddComponent<ItemSource>(); });
    // Left: a rect clipped to its own left half. Right: half a radial fill, clockwise.
    DrawItem clipped = ScreenRect({200, 400}, {200, 200}, {1, 0, 0, 1});
    clipped.clipped = true;
    // The clip is in design pixels too. The rect spans x = 100 to 300 and the clip keeps 100 to
    // 200, which is 50 to 100 in the window, so 75 shows and 125 does not.
    clipped.clip = Rect{100, 300, 100, 200};
    DrawItem radial = ScreenRect({550, 400}, {200, 200}, {1, 0, 0, 1});
    radial.fill = EFillMethod::Radial360;
    radial.fillAmount = 0.5f;
    src->items = {clipped, radial};
    test::RunFrames(*app, 1);
    const Image img = app->Render().Capture();
    // Design → window is × 0.5.
    EXPECT_TRUE(IsRed(At(img, 75, 200)));
    EXPECT_TRUE(IsBackdrop(At(img, 125, 200)));
    // The radial item is centred at (275, 200) in the window. One sample above and one below the
    // centre on each side covers all four quarters: the right two filled, the left two empty.
    EXPECT_TRUE(IsRed(At(img, 300, 170)));
    EXPECT_TRUE(IsRed(At(img, 300, 230)));
    EXPECT_TRUE(IsBackdrop(At(img, 250, 170)));
    EXPECT_TRUE(IsBackdrop(At(img, 250, 230)));
}

TEST_F(RenderSystemTest, ScreenItemsDrawOverWorldItemsWhateverTheirOrder) {
    ItemSource* src = nullptr;
    auto app = Make([&](Scene& s) { src = &s.CreateObject("UI").AddComponent<ItemSource>(); });
    DrawItem ui = ScreenRect({375, 667}, {100, 100}, {1, 0, 0, 1});
    // The orders are set against the expected result, so only the rule that screen goes over world
    // can put red on top.
    ui.order = -1000;
    DrawItem world;
    world.space = EDrawSpace::World;
    world.kind = EDrawKind::Rect;
    world.size = {2, 2};
    world.order = 1000;
    world.color = {0, 0, 1, 1};
    src->items = {ui, world};
    test::RunFrames(*app, 1);
    const Image img = app->Render().Capture();
    EXPECT_TRUE(IsRed(At(img, 187, 333)));
    // The red square reaches x = 212.5 and the blue one 237.5, so 227 shows blue. This proves that
    // the world item was drawn and not just missing.
    const Rgba edge = At(img, 187 + 40, 333);
    EXPECT_GT(edge.b, 200);
}

TEST_F(RenderSystemTest, WideWindowIsPillarBoxed) {
    auto app = Make([&](Scene& s) {
        // A world rect far wider than the field.
        auto& src = s.CreateObject("Floor").AddComponent<ItemSource>();
        DrawItem it;
        it.space = EDrawSpace::World;
        it.kind = EDrawKind::Rect;
        it.size = {40, 40};
        it.color = {1, 0, 0, 1};
        src.items = {it};
    });
    // Replaces the size set by Make before any frame is run.
    app->Render().SetOffscreenSize(600, 300);
    test::RunFrames(*app, 1);
    const Image img = app->Render().Capture();
    ASSERT_EQ(img.width, 600);
    // The design column is 300 × 750 / 1334 ≈ 169 px wide, centred.
    EXPECT_TRUE(IsBackdrop(At(img, 10, 150)));
    EXPECT_TRUE(IsBackdrop(At(img, 590, 150)));
    EXPECT_TRUE(IsRed(At(img, 300, 150)));
    // The column runs from about x = 216 to 384. At 220 the floor shows even near the top, and at
    // 210 there is only the bar, though the floor itself reaches much further.
    EXPECT_TRUE(IsRed(At(img, 300 - 80, 10)));
    EXPECT_TRUE(IsBackdrop(At(img, 300 - 90, 150)));
}

TEST_F(RenderSystemTest, TextureOverrideLeavesTheSharedMaterialAlone) {
    // Both faces share this one green material, so a change that leaked into it would show on the
    // left face as well.
    auto material = std::make_shared<Material>(Material{.mainTexture = Solid(8, 8, 0, 255, 0)});
    TextureRenderer* left = nullptr;
    TextureRenderer* right = nullptr;
    auto app = Make([&](Scene& s) {
        auto& a = s.CreateObject("Face A");
        a.GetTransform().SetPosition({-1.5f, 0, 0});
        left = &a.AddComponent<TextureRenderer>(TextureRendererDef{.material = material, .size = {2, 2}, .circleMask = true});
        auto& b = s.CreateObject("Face B");
        b.GetTransform().SetPosition({1.5f, 0, 0});
        right = &b.AddComponent<TextureRenderer>(TextureRendererDef{.material = material, .size = {2, 2}, .circleMask = true});
    });
    // Only the right face gets the red texture; the left one must stay green.
    right->SetTextureOverride(Solid(8, 8, 255, 0, 0));
    test::RunFrames(*app, 1);
    Image img = app->Render().Capture();
    // Centres at x = 112.5 and 262.5, 50 px radius.
    const Rgba a = At(img, 112, 333), b = At(img, 262, 333);
    EXPECT_GT(a.g, 200);
    EXPECT_LT(a.r, 60);
    EXPECT_TRUE(IsRed(b));
    // Byte 1 is the green channel of the first pixel.
    EXPECT_EQ(material->mainTexture->GetImage().rgba[1], 255); // the material still shows green
    // The circle mask leaves the square's corners empty.
    EXPECT_TRUE(IsBackdrop(At(img, 262 + 45, 333 - 45)));
    EXPECT_TRUE(IsRed(At(img, 262 + 30, 333 - 30)));

    // Raising the material's queue draws its renderers over a higher sorting order.
    right->SetTextureOverride(nullptr);
    material->renderQueue = 5000;
    img = app->Render().Capture();
    EXPECT_GT(At(img, 262, 333).g, 200);
    // Items are in draw order, so the last one is on top. Queue 5000 must arrive there as layer
    // 2000.
    EXPECT_EQ(app->Render().LastFrame().Items().back().layer, 2000);
}

TEST_F(RenderSystemTest, MissingArtDrawsNothingAndLogsOnce) {
    int errors = 0;
    // Set before the app is made, so errors logged while the scene is being built count too.
    Log::SetListener([&](ELogLevel level, std::string_view) { errors += level == ELogLevel::Error; });
    auto app = Make([&](Scene& s) {
        // Three objects share one missing sprite over several frames, yet a single error is
        // expected in all.
        for (int i = 0; i < 3; ++i)
            s.CreateObject("Ghost").AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ghost_sprite_without_art"});
    });
    test::RunFrames(*app, 3);
    const Image img = app->Render().Capture();
    // The listener refers to the local counter, so it is removed before the assertion below can
    // leave the test early.
    Log::SetListener({});
    ASSERT_TRUE(img.Valid());
    EXPECT_EQ(errors, 1);
#ifdef NDEBUG
    EXPECT_TRUE(IsBackdrop(At(img, 187, 333)));
#else
    const Rgba c = At(img, 187, 333); // debug builds mark the spot in magenta
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.b, 200);
#endif
}

// A headless frame nobody looks at builds no draw list, yet a label still takes the size
// its text measures (layout and hit tests read it); a picture asked for is drawn in full.
TEST_F(RenderSystemTest, AHeadlessFrameLaysOutWithoutADrawListAndAPictureIsStillWhole) {
    ItemSource* source = nullptr;
    UILabel* label = nullptr;
    auto app = Make([&](Scene& s) {
        source = &s.CreateObject("Items").AddComponent<ItemSource>();
        source->items.push_back(ScreenRect({200, 400}, {60, 60}, {1, 0, 0, 1}));
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& text = s.CreateObject("Label-Score", &root.GetTransform());
        label = &text.AddComponent<UILabel>("Score 1234", 40.0f);
        label->width = label->height = 1.0f;
    });
    test::RunFrames(*app, 2);
    EXPECT_EQ(app->Render().LastFrame().Size(), 0u);
    EXPECT_GT(label->width, 100.0f) << "the label is measured all the same";
    EXPECT_GT(label->height, 20.0f);

    const Image img = app->Render().Capture();
    EXPECT_TRUE(IsRed(At(img, 100, 200))); // design (200, 400) at half size
    EXPECT_EQ(app->Render().LastFrame().Size(), 2u);

    // Asked for, every frame collects its list again.
    app->Render().SetCollectEveryFrame(true);
    source->items.push_back(ScreenRect({300, 400}, {60, 60}, {0, 1, 0, 1}));
    test::RunFrames(*app, 1);
    EXPECT_EQ(app->Render().LastFrame().Size(), 3u);
}

TEST(ScreenshotTest, AppWritesThePngOfTheLastFrameAtShutdown) {
    const auto file = std::filesystem::temp_directory_path() / "splitstone_screenshot_test.png";
    // A file left by an earlier run would break the check that none exists yet.
    std::filesystem::remove(file);
    {
        AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.screenshot = file;
        def.scenes.push_back({"shot", [](Scene& s) {
            s.CreateObject("Main Camera").AddComponent<Camera>();
            s.CreateObject("Dot").AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_circle", .color = {1, 0, 0, 1}});
        }});
        // The app lives in this inner scope because its destruction is what writes the picture;
        // the file can be read only after the closing brace.
        App app(std::move(def));
        test::RunFrames(app, 3);
        EXPECT_FALSE(std::filesystem::exists(file)); // headless frames draw nothing themselves
    }
    SDL_Surface* s = IMG_Load(file.string().c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // No offscreen size was set, so the picture has the design size.
    EXPECT_EQ(s->w, 750);
    EXPECT_EQ(s->h, 1334);
    // This format puts the bytes in r, g, b, a order on every platform, which is what At reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < rgba->h; ++y)
        img.rgba.insert(img.rgba.end(), px + y * rgba->pitch, px + y * rgba->pitch + rgba->w * 4);
    // The 128-pixel disc sits at the centre; its bounding square's corner is empty.
    EXPECT_TRUE(IsRed(At(img, 375, 667)));
    // The disc's radius is 64, so 55 to the side is inside and 70 is outside. The point 60 along
    // both axes is about 85 away, in the square but off the disc.
    EXPECT_TRUE(IsRed(At(img, 375 + 55, 667)));
    EXPECT_TRUE(IsBackdrop(At(img, 375 + 60, 667 - 60)));
    EXPECT_TRUE(IsBackdrop(At(img, 375 + 70, 667)));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    std::filesystem::remove(file);
}

} // namespace

// The tour's window pictures are drawn headless, in a hidden window of SDL's dummy video
// driver: that must work whatever SDL_VIDEODRIVER says, unset included, as in a plain run.
TEST_F(RenderSystemTest, AWindowCaptureWorksWithoutTheDummyDriverAskedForInTheEnvironment) {
    auto app = Make([](Scene& s) {
        s.CreateObject("Red").AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_white", .color = {1, 0, 0, 1}, .size = {1, 1}});
    });
    test::RunFrames(*app, 2);
    Image img;
    {
        test::ScopedEnv env;
        env.Set("SDL_VIDEODRIVER", nullptr);
        img = app->Render().CaptureThroughWindow();
    }
    ASSERT_TRUE(img.Valid());
    EXPECT_TRUE(IsRed(At(img, static_cast<float>(img.width) * 0.5f, static_cast<float>(img.height) * 0.5f)));
}
