// Particles among the widgets: root-space motion drawn on the screen, at their panel's
// depth, faded and clipped with it.

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;

namespace {
// The position is local to the parent, so the badge at {100, 200} stands 100 right and 200 up from
// its panel, and a child made without one sits exactly on its parent.
GameObject& Child(Scene& s, GameObject& parent, const char* name, Vec3 at = {}) {
    GameObject& o = s.CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    return o;
}

// One still-born particle that flies up at 90 design pixels per second.
ParticleSystemDef OneRisingParticle(int order) {
    // A zero rate with one burst of one at time 0 yields a single particle. Zero radius and angle
    // fix its origin and heading, and the constant ranges leave nothing to chance, so the tests
    // can state exact positions. The 5 second lifetime outlasts every run here.
    return ParticleSystemDef{
        .duration = 10.0f,
        .rateOverTime = 0.0f,
        .bursts = {{.time = 0.0f, .count = 1}},
        .shape = {.type = EParticleShape::Cone, .radius = 0.0f, .angle = 0.0f, .direction = 90.0f},
        .startLifetime = ParticleRange::Constant(5.0f),
        .startSpeed = ParticleRange::Constant(90.0f),
        .startSize = ParticleRange::Constant(20.0f),
        .order = order,
    };
}

// Channels of the pixel at (x, y).
const std::uint8_t* PixelAt(const Image& img, int x, int y) {
    // Rows follow each other without padding, four bytes a pixel. In a 375 wide image (187, 333)
    // starts at (333 * 375 + 187) * 4 = 500248. Nothing checks the range, and the pointer is good
    // only while the image lives.
    return &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u];
}
// The margins tolerate small rounding or blending differences in the captured colour.
bool IsRed(const std::uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; }
bool IsBlue(const std::uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] > 200; }

// Copies the items out, so a caller may pass the temporary list straight from CollectDraw.
std::vector<DrawItem> Particles(const std::vector<DrawItem>& items) {
    std::vector<DrawItem> out;
    for (const DrawItem& i : items)
        if (i.kind == EDrawKind::Rect) out.push_back(i);
    return out;
}
} // namespace

TEST(UIParticleTest, AnEffectDrawsAboveItsPanelsWidgetsAndBelowTheNextPanelFadedAndClipped) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& win = Child(s, root, "Panel-Win");
        auto& panel = win.AddComponent<UIPanel>();
        panel.depth = 5;
        panel.alpha = 0.5f;
        panel.clipping = true;
        panel.clipSize = {200.0f, 300.0f};
        // The highest widget depth in this panel: 5 * 1000 + 9 = 5009, just under the particle's
        // 5010.
        Child(s, win, "Back").AddComponent<UISprite>("ui_panel", 200, 300).depth = 9;
        GameObject& badge = Child(s, win, "Badge", {100.0f, 200.0f, 0.0f});
        badge.AddComponent<UISprite>("ui_ring", 10, 10).color.a = 0.8f;
        Child(s, badge, "Fireworks").AddComponent<UIParticleSystem>(OneRisingParticle(10));
        GameObject& upper = Child(s, root, "Panel-Upper");
        upper.AddComponent<UIPanel>().depth = 6;
        // A low depth cannot pull the bar under the earlier panel: 6 * 1000 - 50 = 5950 still
        // sorts after 5010.
        Child(s, upper, "Bar").AddComponent<UISprite>("ui_bar_track", 10, 10).depth = -50;
    });
    // The burst is emitted while a frame runs. The particle does not move in the frame of its
    // birth, so it is still on the badge below.
    test::RunFrames(*app, 1);
    const auto items = test::CollectDraw();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(SpriteName(items[0].sprite), "ui_ring");
    EXPECT_EQ(SpriteName(items[1].sprite), "ui_panel");
    EXPECT_EQ(items[2].kind, EDrawKind::Rect) << "the particle, over the panel's widgets";
    EXPECT_EQ(SpriteName(items[3].sprite), "ui_bar_track") << "the next panel covers it";

    const DrawItem& p = items[2];
    EXPECT_EQ(p.space, EDrawSpace::Screen);
    EXPECT_EQ(p.order, 5010);
    // The root's origin is the screen centre (375, 667) and screen y grows downwards: 375 + 100
    // and 667 - 200.
    EXPECT_FLOAT_EQ(p.center.x, 475.0f);
    EXPECT_FLOAT_EQ(p.center.y, 467.0f);
    EXPECT_FLOAT_EQ(p.size.x, 20.0f);
    EXPECT_FLOAT_EQ(p.color.a, 0.4f) << "panel 0.5 times the badge's 0.8";
    EXPECT_TRUE(p.clipped);
    // The window is centred on the panel: 375 - 100 = 275 and 667 - 150 = 517.
    EXPECT_EQ(p.clip, (Rect{275.0f, 517.0f, 200.0f, 300.0f}));
}

TEST(UIParticleTest, ParticlesMoveInRootSpaceAndFollowTheScaleAndTurnAboveThem) {
    struct Case {
        const char* what;
        float scale, rotation;
        Vec2 after10Frames; // screen centre
        float size;
    };
    // 9 moves of 90 / 45 = 2 design pixels each after the frame of birth.
    const Case cases[] = {
        {"upright: up the screen", 1.0f, 0.0f, {375.0f, 649.0f}, 20.0f},
        {"scaled by 2 and turned a quarter left: twice as fast to the left", 2.0f, 90.0f, {339.0f, 667.0f}, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = test::MakeApp([&](Scene& s) {
            GameObject& root = s.CreateObject("UI Root");
            root.AddComponent<UIRoot>();
            GameObject& holder = Child(s, root, "Holder");
            // Scale and turn sit on the parent, not on the emitter, so the case covers what the
            // effect inherits.
            holder.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
            holder.GetTransform().SetLocalRotation(c.rotation);
            Child(s, holder, "Burst").AddComponent<UIParticleSystem>(OneRisingParticle(0));
        });
        // Birth plus nine moves gives 18 design pixels: 667 - 18 = 649 upright. Doubled and turned
        // left it is 36 along x: 375 - 36 = 339.
        test::RunFrames(*app, 10);
        const auto particles = Particles(test::CollectDraw());
        ASSERT_EQ(particles.size(), 1u);
        EXPECT_NEAR(particles[0].center.x, c.after10Frames.x, 1e-3f);
        EXPECT_NEAR(particles[0].center.y, c.after10Frames.y, 1e-3f);
        EXPECT_NEAR(particles[0].size.x, c.size, 1e-4f);
        EXPECT_FALSE(particles[0].clipped);
    }
}

TEST(UIParticleTest, TheEffectIsPaintedOverItsPanelAndCutByItsClip) {
    // Half the design size: a 40 pixel particle at the centre covers 10 pixels either way.
    for (const bool clipping : {false, true}) {
        SCOPED_TRACE(clipping ? "clipped to 10 x 10" : "not clipped");
        auto app = test::MakeApp([&](Scene& s) {
            GameObject& root = s.CreateObject("UI Root");
            root.AddComponent<UIRoot>();
            GameObject& shop = Child(s, root, "Panel-Shop");
            auto& panel = shop.AddComponent<UIPanel>();
            panel.depth = 3;
            panel.clipping = clipping;
            panel.clipSize = {10.0f, 10.0f};
            // A child of the root rather than of the shop, so neither the panel's depth nor its
            // clip applies to it. At half size it spans 75 pixels either way and backs all three
            // sampled pixels.
            auto& back = Child(s, root, "Back").AddComponent<UISprite>("ui_white", 300, 300);
            back.color = {0, 0, 1, 1};
            ParticleSystemDef def = OneRisingParticle(0);
            // Without speed the particle stays on the centre, whatever the number of frames.
            def.startSpeed = ParticleRange::Constant(0.0f);
            def.startSize = ParticleRange::Constant(40.0f);
            def.startColor = ParticleColor::Constant({1, 0, 0, 1});
            Child(s, shop, "Coins").AddComponent<UIParticleSystem>(def);
        });
        app->Render().SetOffscreenSize(375, 667);
        test::RunFrames(*app, 2);
        const Image img = app->Render().Capture();
        ASSERT_TRUE(img.Valid());
        EXPECT_TRUE(IsRed(PixelAt(img, 187, 333))) << "over the widgets below its panel";
        // The 10 unit window reaches only 2.5 pixels from the centre at half size, while the
        // particle reaches 10.
        EXPECT_EQ(IsRed(PixelAt(img, 195, 333)), !clipping) << "8 pixels out: inside the particle, outside the clip";
        EXPECT_TRUE(IsBlue(PixelAt(img, 210, 333))) << "past the particle";
    }
}
