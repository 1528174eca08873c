// What widgets put on the draw list: place, order, alpha, clipping, fills and text.

#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;

namespace {
// `at` is local to the parent. The object is returned by reference so that components can be added
// in the same expression.
GameObject& Child(Scene& s, GameObject& parent, const char* name, Vec3 at = {}) {
    GameObject& o = s.CreateObject(name, &parent.GetTransform());
    o.GetTransform().SetLocalPosition(at);
    return o;
}
// Returns the first sprite item with that name, or nullptr. Texture and text items are passed
// over. The result points into `items`, so it may be used only while that vector lives unchanged.
const DrawItem* ItemWithSprite(const std::vector<DrawItem>& items, const char* name) {
    for (auto& i : items)
        if (i.kind == EDrawKind::Sprite && SpriteName(i.sprite) == name) return &i;
    return nullptr;
}
} // namespace

TEST(WidgetDrawTest, RootSpaceMapsToTheDesignScreenWithPivotAndScale) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        // Root space has its origin in the middle of the 750 × 1334 design screen with y up, so
        // 667 is the top edge. Screen space starts at the top left with y down.
        GameObject& top = Child(s, root, "Top", {0, 667, 0});
        auto& bar = top.AddComponent<UISprite>("ui_bar_track", 200, 40);
        bar.pivot = {0.5f, 1.0f}; // hangs from the top edge
        // The bottom-left corner of the design screen. With the pivot at the sprite's own bottom
        // left and a scale of 2, it covers 100 × 100 pixels inwards from there, so its centre lies
        // 50 from both edges.
        GameObject& corner = Child(s, root, "Corner", {-375, -667, 0});
        corner.GetTransform().SetLocalScale({2, 2, 1});
        corner.AddComponent<UISprite>("ui_circle", 50, 50).pivot = {0, 0};
    });
    const auto items = test::CollectDraw();
    const DrawItem* bar = ItemWithSprite(items, "ui_bar_track");
    const DrawItem* corner = ItemWithSprite(items, "ui_circle");
    ASSERT_TRUE(bar && corner);
    EXPECT_EQ(bar->space, EDrawSpace::Screen);
    EXPECT_FLOAT_EQ(bar->center.x, 375.0f);
    // The pivot is at the bar's top, so the bar's centre is half its height of 40 below the screen
    // edge.
    EXPECT_FLOAT_EQ(bar->center.y, 20.0f);
    EXPECT_FLOAT_EQ(corner->center.x, 50.0f);
    EXPECT_FLOAT_EQ(corner->center.y, 1334.0f - 50.0f);
    EXPECT_FLOAT_EQ(corner->size.x, 100.0f);
}

TEST(WidgetDrawTest, PanelDepthSortsBeforeWidgetDepthAndAlphaMultipliesDown) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& low = Child(s, root, "Low");
        low.AddComponent<UIPanel>().depth = 1;
        // A widget depth of 50 against −3 in the other panel: if widget depths were compared
        // across panels, this sprite would come last rather than first.
        Child(s, low, "Front").AddComponent<UISprite>("ui_panel", 10, 10).depth = 50;
        GameObject& high = Child(s, root, "High");
        auto& hp = high.AddComponent<UIPanel>();
        hp.depth = 2;
        hp.alpha = 0.5f;
        GameObject& back = Child(s, high, "Back");
        auto& bg = back.AddComponent<UISprite>("ui_panel_dark", 10, 10);
        bg.depth = -3;
        bg.color.a = 0.5f;
        // Icon is a child of the Back widget, not just a neighbour in the same panel. It has no
        // fade of its own, so what it shows is inherited from both levels above.
        Child(s, back, "Icon").AddComponent<UISprite>("ui_ring", 10, 10).depth = 0;
        auto& hidden = Child(s, high, "Gone").AddComponent<UISprite>("ui_white", 10, 10);
        hidden.color.a = 0.0f;
    });
    const auto items = test::CollectDraw();
    // The items are in draw order, back to front, so the indices below check the sorting as well.
    // The size is asserted first because those lines index without a check.
    ASSERT_EQ(items.size(), 3u); // a fully transparent widget adds nothing
    EXPECT_EQ(SpriteName(items[0].sprite), "ui_panel");      // panel 1 below panel 2, whatever the widget depth
    EXPECT_EQ(SpriteName(items[1].sprite), "ui_panel_dark");
    EXPECT_EQ(SpriteName(items[2].sprite), "ui_ring");
    EXPECT_FLOAT_EQ(items[0].color.a, 1.0f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);  // panel 0.5 × own 0.5
    EXPECT_FLOAT_EQ(items[2].color.a, 0.25f);  // panel 0.5 × parent widget 0.5
}

TEST(WidgetDrawTest, ClippingPanelsClipTheirWidgetsAndNest) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        // The view is 100 right of the middle, at screen x = 475, so its 300-wide window spans 325
        // to 625.
        GameObject& view = Child(s, root, "Scroll View", {100, 0, 0});
        auto& p = view.AddComponent<UIPanel>();
        p.clipping = true;
        p.clipSize = {300, 200};
        GameObject& inner = Child(s, view, "Inner");
        auto& q = inner.AddComponent<UIPanel>();
        q.clipping = true;
        // The clip centre is an offset from the panel's own place, so this window is centred at
        // 475 + 100 = 575 although the object itself stays at 475.
        q.clipCenter = {100, 0};
        q.clipSize = {300, 100};
        Child(s, inner, "Cell").AddComponent<UISprite>("ui_button_blue", 50, 50);
        // Stands outside both panels in the hierarchy. Clipping follows the parents, not the place
        // on screen, so this sprite gets no clip.
        Child(s, root, "Free").AddComponent<UISprite>("ui_button_green", 50, 50);
    });
    const auto items = test::CollectDraw();
    const DrawItem* cell = ItemWithSprite(items, "ui_button_blue");
    const DrawItem* free = ItemWithSprite(items, "ui_button_green");
    ASSERT_TRUE(cell && free);
    EXPECT_FALSE(free->clipped);
    ASSERT_TRUE(cell->clipped);
    // Outer window x 325..625, y 567..767; inner x 425..725, y 617..717 → overlap.
    EXPECT_EQ(cell->clip, (Rect{425, 617, 200, 100}));
}

TEST(WidgetDrawTest, SpritesFillSliceAndChangeName) {
    UISprite* ring = nullptr;
    UIProgressBar* bar = nullptr;
    UISprite* fill = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        ring = &Child(s, root, "Sprite-LockCountDown").AddComponent<UISprite>("ui_ring", 80, 80);
        ring->type = ESpriteType::Filled;
        ring->fillMethod = EFillMethod::Radial360;
        GameObject& p = Child(s, root, "Progress-Exp");
        p.AddComponent<UISprite>("ui_bar_track", 300, 20);
        // The width given here is the bar's full length; the value is later shown as a share of
        // these 300 pixels.
        fill = &Child(s, p, "Foreground").AddComponent<UISprite>("ui_bar_fill", 300, 20);
        fill->type = ESpriteType::Sliced;
        fill->border[0] = fill->border[2] = 8;
        bar = &p.AddComponent<UIProgressBar>();
        bar->foregroundWidget = Ref<UIWidget>(fill);
    });
    ring->fillAmount = 0.25f;
    bar->SetValue(0.5f);
    auto items = test::CollectDraw();
    const DrawItem* r = ItemWithSprite(items, "ui_ring");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fill, EFillMethod::Radial360);
    // The ring keeps its size and hands its amount on with the draw item, whereas the sliced fill
    // below carries its value in its width.
    EXPECT_FLOAT_EQ(r->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(fill->width, 150.0f); // a sliced foreground shortens instead of filling
    const DrawItem* f = ItemWithSprite(items, "ui_bar_fill");
    ASSERT_TRUE(f);
    // The border set on the widget has to reach the draw item.
    EXPECT_FLOAT_EQ(f->slice[0], 8.0f);
    // Clamped to 1. The fill has just been cut to 150, so coming back to 300 shows that the bar
    // scales from the full width it started with, not from the current one.
    bar->SetValue(2.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_FLOAT_EQ(fill->width, 300.0f);

    ring->fillAmount = 0.0f; // an empty ring adds nothing
    ring->SetSpriteName("ui_circle");
    // Refilling `items` ends the life of what `r` and `f` point to; neither is used after this.
    items = test::CollectDraw();
    EXPECT_EQ(ItemWithSprite(items, "ui_ring"), nullptr);
    // The name set while the ring was empty counts as soon as there is something to draw.
    ring->fillAmount = 1.0f;
    EXPECT_NE(ItemWithSprite(test::CollectDraw(), "ui_circle"), nullptr);
}

TEST(WidgetDrawTest, TextureWidgetsShowTheirOwnPictureOrTheMaterials) {
    UITexture* tab = nullptr;
    // 2 × 2 pixels of 4 bytes make the 16 bytes.
    auto photo = std::make_shared<Texture>(Image{2, 2, std::vector<std::uint8_t>(16, 255)});
    // Both materials use the same sprite, so after the swap only the tint can tell them apart.
    auto normal = std::make_shared<UIMaterial>(UIMaterial{.name = "tab", .sprite = InternSprite("ui_button_orange")});
    auto glow = std::make_shared<UIMaterial>(UIMaterial{.name = "highlight", .tint = {1, 1, 0.5f, 1}, .sprite = InternSprite("ui_button_orange")});
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        tab = &Child(s, root, "Button-Fire").AddComponent<UITexture>();
        tab->material = normal;
    });
    auto items = test::CollectDraw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, EDrawKind::Sprite);
    // Replacing the pointer is enough: the material is read again at the next draw, and its blue
    // of 0.5 shows up in the item's colour.
    tab->material = glow;
    items = test::CollectDraw();
    EXPECT_FLOAT_EQ(items[0].color.b, 0.5f);
    // The glow material is still set, so this also shows that the widget's own picture wins over
    // the material's sprite.
    tab->SetMainTexture(photo);
    tab->circleMask = true;
    items = test::CollectDraw();
    EXPECT_EQ(items[0].kind, EDrawKind::Texture);
    // The item points at the very texture that was passed in, not at a copy.
    EXPECT_EQ(items[0].texture, photo.get());
    EXPECT_TRUE(items[0].circleMask);
    // With neither a material nor a picture of its own, the widget has nothing to show and adds no
    // item.
    tab->material.reset();
    tab->SetMainTexture(nullptr);
    EXPECT_TRUE(test::CollectDraw().empty());
}

// A texture widget's material queue draws it over every widget of a lower queue, whatever
// the panels' depths; back at the default queue it sorts by depth again.
TEST(WidgetDrawTest, ATextureMaterialsRenderQueueLiftsItOverHigherPanels) {
    UITexture* face = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        GameObject& low = Child(s, root, "Low");
        low.AddComponent<UIPanel>().depth = 1;
        face = &Child(s, low, "Face").AddComponent<UITexture>();
        // The queue is left at its default here, so the first collect below shows the plain order
        // by panel depth, 1 under 40.
        face->material = std::make_shared<UIMaterial>(UIMaterial{.sprite = InternSprite("ui_circle")});
        GameObject& high = Child(s, root, "High");
        high.AddComponent<UIPanel>().depth = 40;
        Child(s, high, "Cover").AddComponent<UISprite>("ui_panel", 10, 10);
    });
    auto items = test::CollectDraw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(SpriteName(items[1].sprite), "ui_panel");
    // The material is changed in place, not replaced; the next collect has to notice it. The queue
    // reaches the draw item as its layer, which outranks the panel depths.
    face->material->renderQueue = 5000;
    items = test::CollectDraw();
    EXPECT_EQ(SpriteName(items[1].sprite), "ui_circle");
    EXPECT_EQ(items[1].layer, 2000);
    face->material->renderQueue = RENDER_QUEUE_DEFAULT;
    // With the default queue back, the panel of depth 40 is on top again, so nothing of the
    // earlier lift is kept.
    EXPECT_EQ(SpriteName(test::CollectDraw()[1].sprite), "ui_panel");
}

TEST(WidgetDrawTest, AnchorsFollowTheVisibleAreaOfATallWindow) {
    GameObject* header = nullptr;
    GameObject* footer = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        header = &Child(s, root, "BattleUpper", {0, 0, 0});
        // No side is set, and the expected place shows that the default is the top edge: 667 − 10
        // = 657.
        header->AddComponent<UIAnchor>().pixelOffset = {0, -10};
        // The anchor sets only the height for this side; the x of 30 must survive it.
        footer = &Child(s, root, "Bottom", {30, 0, 0});
        footer->AddComponent<UIAnchor>().side = EAnchorSide::Bottom;
    });
    test::RunFrames(*app, 1);
    EXPECT_FLOAT_EQ(header->GetTransform().LocalPosition().y, 657.0f);
    EXPECT_FLOAT_EQ(footer->GetTransform().LocalPosition().y, -667.0f);
    EXPECT_FLOAT_EQ(footer->GetTransform().LocalPosition().x, 30.0f);
    // A 1080 × 2340 phone is taller than the design: 1625 design pixels show.
    app->GetEngine().GetInput().screenWidth = 1080;
    app->GetEngine().GetInput().screenHeight = 2340;
    // Anchors are placed while a frame runs, so the new window size shows only after this one.
    test::RunFrames(*app, 1);
    // The width always fits 750 design pixels, so the visible height is 2340 / 1080 × 750 = 1625.
    // Half of it is 812.5, less the offset of 10: 802.5.
    EXPECT_NEAR(header->GetTransform().LocalPosition().y, 2340.0f / 1080.0f * 750.0f / 2.0f - 10.0f, 0.01f);
    EXPECT_NEAR(footer->GetTransform().LocalPosition().y, -2340.0f / 1080.0f * 750.0f / 2.0f, 0.01f);
}

TEST(WidgetDrawTest, FindLocatesWidgetsByPathActiveOrNot) {
    GameObject* panel = nullptr;
    UILabel* number = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        panel = &Child(s, root, "Panel-Coin");
        GameObject& button = Child(s, *panel, "Button-UpGrade");
        button.AddComponent<UISprite>("ui_button_blue");
        GameObject& deep = Child(s, button, "Container");
        number = &Child(s, deep, "Label-Number").AddComponent<UILabel>("100");
        // Switches off the whole branch once it is built, so the lookups below have to pass
        // through an inactive object.
        button.SetActive(false);
    });
    EXPECT_EQ(UIFind::Get<UILabel>(*panel, "Button-UpGrade/Container/Label-Number"), number);
    // Get wants the component on the object the path names. GetInChildren also searches below it,
    // so the shorter path finds the label two levels down.
    EXPECT_EQ(UIFind::GetInChildren<UILabel>(*panel, "Button-UpGrade"), number);
    // The object exists but carries no UISprite. A missing component gives nullptr, just as a
    // missing path step does in the next check.
    EXPECT_EQ(UIFind::Get<UISprite>(*panel, "Button-UpGrade/Container/Label-Number"), nullptr);
    EXPECT_EQ(UIFind::Get<UILabel>(*panel, "Button-Missing/Label-Number"), nullptr);
    EXPECT_EQ(UIFind::Object(*panel, ""), panel);
}

class LabelDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without fonts there is nothing to rasterise. Skipping in SetUp keeps the test bodies
        // from running at all.
        if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
};

TEST_F(LabelDrawTest, ALabelRasterisesOnlyWhenItsTextLookOrScaleChanges) {
    UILabel* label = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        label = &Child(s, root, "Label-Score").AddComponent<UILabel>("1200", 40);
    });
    for (int i = 0; i < 5; ++i) {
        test::RunFrames(*app, 1);
        test::CollectDraw();
    }
    // Five frames, each one drawn, but only the first draw may rasterise; the others reuse its
    // result.
    EXPECT_EQ(label->RasterizeCount(), 1);

    DrawTarget target;
    // `expected` is the running total since the label was made, and each change stays in force for
    // the steps after it. Reordering or inserting a step shifts the numbers that follow: the same
    // kind of colour change costs nothing before the outline and one rasterisation after it.
    struct Step { const char* what; std::function<void()> change; int expected; };
    const Step steps[] = {
        {"same text", [&] { label->SetText("1200"); }, 1},
        {"new text", [&] { label->SetText("1300"); }, 2},
        {"colour of plain text is a tint", [&] { label->color = {1, 0, 0, 1}; }, 2},
        {"alpha is a tint", [&] { label->color.a = 0.5f; }, 2},
        {"moving", [&] { label->GetTransform().SetLocalPosition({10, 10, 0}); }, 2},
        {"bold", [&] { label->bold = true; }, 3},
        {"outline", [&] { label->effect = ETextEffect::Outline; }, 4},
        {"colour with an outline is baked", [&] { label->color = {0, 1, 0, 1}; }, 5},
        {"pixel scale", [&] { target.pixelScale = 2.0f; }, 6},
    };
    for (const Step& s : steps) {
        s.change();
        // Collected twice on purpose: the first draw may rasterise for the change, the second must
        // find the result still valid.
        test::CollectDraw(target);
        test::CollectDraw(target);
        EXPECT_EQ(label->RasterizeCount(), s.expected) << s.what;
    }
    // Drawn at design size whatever the pixel scale.
    const auto items = test::CollectDraw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_NEAR(items[0].size.y, label->height, 0.5f);
    // 40 to 80 pixels is a loose range, because the line height at size 40 depends on the font.
    EXPECT_NEAR(items[0].size.y, 40.0f * 1.5f, 20.0f);
}

TEST_F(LabelDrawTest, OverflowModesAndAlignment) {
    UILabel* shrink = nullptr;
    UILabel* wrap = nullptr;
    UILabel* left = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        shrink = &Child(s, root, "Shrink").AddComponent<UILabel>("A rather long price label", 40);
        shrink->overflow = ELabelOverflow::ShrinkContent;
        // The text at size 40 does not fit into 120 pixels, so it has to be drawn smaller while
        // the label's own width stays 120.
        shrink->SetDimensions(120, 50);
        wrap = &Child(s, root, "Wrap").AddComponent<UILabel>("A rather long price label", 40);
        wrap->overflow = ELabelOverflow::ResizeHeight;
        // Only the width of 200 is binding here; the height of 10 is a starting value that the
        // label replaces to fit its lines.
        wrap->SetDimensions(200, 10);
        left = &Child(s, root, "Left", {0, 300, 0}).AddComponent<UILabel>("Hi", 40);
        left->overflow = ELabelOverflow::ShrinkContent;
        left->alignment = ETextAlignment::Left;
        // The rectangle is far wider than "Hi", so left-aligned and centred text would start at
        // clearly different places.
        left->SetDimensions(400, 60);
    });
    const auto items = test::CollectDraw();
    // The checks below go by index: the labels have equal depths and come out in the order they
    // were created.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_LE(items[0].size.x, 120.5f);
    EXPECT_FLOAT_EQ(shrink->width, 120.0f);
    EXPECT_GT(wrap->height, 80.0f); // two lines or more
    EXPECT_LE(items[1].size.x, 200.5f);
    // Left-aligned text starts at the rectangle's left edge (x = 375 − 200).
    EXPECT_NEAR(items[2].center.x - items[2].size.x * 0.5f, 175.0f, 0.5f);
}
