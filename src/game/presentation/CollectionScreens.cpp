#include "game/presentation/CollectionScreens.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PartAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/SceneContract.h"
#include "game/presentation/BackThemItem.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CarArt.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/ThemeArt.h"
#include "game/presentation/UnLockBackThemPanel.h"

namespace game {

using namespace engine;

namespace {

constexpr Color PLUM = Color::FromBytes(46, 36, 80);
constexpr Color WHITE{};
// The collections sit above every battle screen; the unlock announcement above them.
constexpr int COLLECTION_DEPTH = 60;
constexpr int UNLOCK_DEPTH = 70;

struct Ui {
    Scene& scene;

    GameObject& Object(const std::string& name, GameObject& parent, Vec2 at) {
        GameObject& o = scene.CreateObject(name, &parent.GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        return o;
    }
    UISprite& Sprite(const std::string& name, GameObject& parent, Vec2 at, std::string_view art, Vec2 size, int depth,
                     float border = 0.0f) {
        auto& s = Object(name, parent, at).AddComponent<UISprite>(art, size.x, size.y);
        s.depth = depth;
        if (border > 0.0f) {
            s.type = ESpriteType::Sliced;
            for (float& b : s.border) b = border;
        }
        return s;
    }
    UILabel& Label(const std::string& name, GameObject& parent, Vec2 at, float size, int depth, std::string term = {}) {
        GameObject& o = Object(name, parent, at);
        auto& l = o.AddComponent<UILabel>("", size);
        l.bold = true;
        l.color = WHITE;
        l.effect = ETextEffect::Outline;
        l.effectColor = PLUM;
        l.effectDistance = size / 12.0f;
        l.depth = depth;
        if (!term.empty()) o.AddComponent<UILocalize>(std::move(term));
        return l;
    }
    // A big button with a caption; the caption is the first label inside it.
    UIButton& Button(const std::string& name, GameObject& parent, Vec2 at, std::string_view art, Vec2 size, int depth,
                     const std::string& term) {
        UISprite& back = Sprite(name, parent, at, art, size, depth, 40.0f);
        Label("Label", back.GetGameObject(), {0.0f, 4.0f}, 40.0f, depth + 2, term);
        return back.GetGameObject().AddComponent<UIButton>();
    }
    UIButton& Close(GameObject& parent, Vec2 at, int depth) {
        UISprite& s = Sprite("Button-Quit", parent, at, "collection_close", {84, 84}, depth);
        return s.GetGameObject().AddComponent<UIButton>();
    }
};

// The dim that covers the battle while a collection is open, and catches stray presses.
void Dim(Ui& ui, GameObject& panel, float alpha) {
    UISprite& dim = ui.Sprite("Sprite-Dim", panel, {0, 0}, "ui_white", {900, 2000}, 0);
    dim.color = Color{0.08f, 0.05f, 0.16f, alpha};
    dim.raycastTarget = true;
}

// The frame, the title, the counter badge and the swipe arrows both collections share.
GameObject& Frame(Ui& ui, GameObject& panel, const char* frameName, const char* titleTerm, const char* counterName) {
    GameObject& frame = ui.Sprite(frameName, panel, {0, 20}, "ui_panel", {700, 860}, 1, 44.0f).GetGameObject();
    ui.Label("Label-Title", frame, {0, 360}, 56.0f, 3, titleTerm);
    GameObject& upper = ui.Object("Container-Upper", panel, {0, 540});
    UISprite& badge = ui.Sprite("Sprite", upper, {0, 0}, "ui_button_blue", {220, 90}, 2, 40.0f);
    ui.Label(counterName, badge.GetGameObject(), {0, 4}, 40.0f, 4);
    for (const float side : {-1.0f, 1.0f}) {
        UISprite& arrow = ui.Sprite(side < 0 ? "Sprite-ArrowLeft" : "Sprite-ArrowRight", frame, {side * 318.0f, 30.0f},
                                    "collection_arrow", {40, 60}, 6);
        if (side < 0) arrow.GetGameObject().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    return frame;
}

GameObject& ScrollView(Ui& ui, GameObject& frame, Vec2 clip) {
    GameObject& view = ui.Object("Scroll View", frame, {0, 30});
    auto& clipPanel = view.AddComponent<UIPanel>();
    clipPanel.depth = COLLECTION_DEPTH + 1;
    clipPanel.clipping = true;
    clipPanel.clipSize = clip;
    auto& scroll = view.AddComponent<UIScrollView>();
    scroll.movement = EScrollMovement::Horizontal;
    // The collection snaps cell by cell itself.
    scroll.restrictWithinPanel = false;
    return view;
}

GameObject& PanelObject(Ui& ui, GameObject& uiRoot, const char* name, int depth) {
    GameObject& panel = ui.Object(name, uiRoot, {0, 0});
    panel.AddComponent<UIPanel>().depth = depth;
    return panel;
}

std::shared_ptr<const AnimatorController> ShakeController() {
    auto wobble = std::make_shared<AnimationClip>(AnimationClip{.name = "shake", .length = 0.8f, .loop = true});
    wobble->Curve("", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.2f, 4.0f}, {0.6f, -4.0f}, {0.8f, 0.0f}});
    wobble->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.4f, 1.04f}, {0.8f, 1.0f}});
    wobble->Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.4f, 1.04f}, {0.8f, 1.0f}});
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Shake").AddState("Idle", nullptr).AddState("Shake", wobble);
    c->AddTransition({.from = "Idle", .to = "Shake", .conditions = {{"Shake"}}});
    c->AddTransition({.from = "Shake", .to = "Idle", .conditions = {{"Shake", EConditionMode::IfNot}}});
    return c;
}

} // namespace

GameObject& BuildCarPoolPanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    Ui ui{scene};
    GameObject& panel = PanelObject(ui, uiRoot, contract::CAR_POOL_PANEL_NAME, COLLECTION_DEPTH);
    Dim(ui, panel, 0.6f);
    GameObject& frame = Frame(ui, panel, "Sprite-CarBg", "collection_cars_title", "Label-CarNumber");
    GameObject& view = ScrollView(ui, frame, {600, 440});
    for (int i = 0; i < CarPoolPanelContro::carNumber; ++i) {
        GameObject& cell = ui.Object("Cell-" + std::to_string(i), view, {CarPoolPanelContro::CELL_PITCH * static_cast<float>(i), 0});
        ui.Sprite("Sprite-Stage", cell, {0, -110}, "ui_circle", {300, 70}, 2).color = Color{0.18f, 0.14f, 0.31f, 0.18f};
        // The car stands on the stage, scaled up a little: the preview is the collection's star.
        GameObject& car = ui.Object("Car", cell, {0, -110});
        car.GetTransform().SetLocalScale({1.15f, 1.15f, 1.0f});
        BuildCarParts(scene, car, i, ECarPartSpace::Widget, 3);
        car.AddComponent<PartAnimator>(PartAnimatorDef{.animations = CarPreviewAnimations(i)});
    }
    ui.Button(CarPoolPanelContro::OK_PATH, panel, {0, -280}, "ui_button_green", {300, 110}, 4, "collection_use");
    // The price is the buy button's first label; the coin sits beside it.
    UISprite& buyBack = ui.Sprite(CarPoolPanelContro::BUY_PATH, panel, {0, -280}, "ui_button_orange", {300, 110}, 4, 40.0f);
    ui.Label("Label-Cost", buyBack.GetGameObject(), {24, 4}, 44.0f, 6);
    ui.Sprite("Sprite-Coin", buyBack.GetGameObject(), {-90, 4}, "collection_coin", {56, 56}, 6);
    buyBack.GetGameObject().AddComponent<UIButton>();
    ui.Close(panel, {310, 420}, 8);

    auto& contro = panel.AddComponent<CarPoolPanelContro>();
    contro.skinManager = &skins;
    return panel;
}

GameObject& BuildThemePoolPanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    Ui ui{scene};
    GameObject& panel = PanelObject(ui, uiRoot, contract::THEME_POOL_PANEL_NAME, COLLECTION_DEPTH);
    Dim(ui, panel, 0.6f);
    GameObject& frame = Frame(ui, panel, "Sprite-ThemsBg", "collection_themes_title", "Label-Number");
    GameObject& view = ScrollView(ui, frame, {600, 560});
    for (int i = 0; i < BackThemsPoolContro::backThemNumber; ++i) {
        GameObject& cell = ui.Object("Cell-" + std::to_string(i), view, {BackThemsPoolContro::CELL_PITCH * static_cast<float>(i), 0});
        ui.Sprite("Sprite-Frame", cell, {0, 0}, "ui_panel_dark", {290, 540}, 2, 30.0f);
        UISprite& picture = ui.Sprite("Sprite-Back", cell, {0, 0}, ThemePicture(i), {256, 512}, 3);
        // The floor as the battle shows it: its top edge at the ground line.
        ui.Sprite("Sprite-Floor", picture.GetGameObject(), {0, -205}, ThemeFloor(i), {256, 102}, 4);
        UISprite& lock = ui.Sprite("Sprite-Clock", cell, {0, 0}, "collection_lock", {110, 128}, 5);
        ui.Label("Label-Locked", lock.GetGameObject(), {0, -110}, 26.0f, 6, "collection_theme_locked");
        cell.AddComponent<BackThemItem>();
    }
    ui.Button(BackThemsPoolContro::OK_PATH, panel, {0, -320}, "ui_button_green", {300, 110}, 4, "collection_use");
    ui.Close(panel, {310, 420}, 8);

    auto& contro = panel.AddComponent<BackThemsPoolContro>();
    contro.skinManager = &skins;
    return panel;
}

GameObject& BuildUnlockThemePanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    Ui ui{scene};
    GameObject& panel = PanelObject(ui, uiRoot, contract::UNLOCK_THEME_PANEL_NAME, UNLOCK_DEPTH);
    // The whole screen is the panel's button: any press moves on. The hit area draws
    // nothing (a widget's alpha would fade everything on the panel); the dim is a child.
    panel.AddComponent<UISprite>("", 900.0f, 2000.0f);
    panel.AddComponent<UIButton>();
    Dim(ui, panel, 0.55f);
    auto& slide = panel.AddComponent<TweenPosition>();
    slide.from = {0.0f, 2400.0f, 0.0f};
    slide.to = {0.0f, 0.0f, 0.0f};
    slide.method = EEaseMethod::EaseOut;
    slide.duration = 0.45f;
    slide.Sample(0.0f);
    slide.SetEnabled(false);

    ui.Label("Label-Title", panel, {0, 450}, 60.0f, 4, "theme_unlocked_title");
    GameObject& them = ui.Object("Panel-Them", panel, {0, 20});
    ui.Sprite("Sprite-Frame", them, {0, 0}, "ui_panel", {340, 640}, 2, 40.0f);
    ui.Sprite("Sprite-Them", them, {0, 0}, ThemePicture(1), {290, 580}, 3);
    them.AddComponent<Animator>(ShakeController());
    ui.Label("Label-Hint", panel, {0, -400}, 40.0f, 4, "theme_unlocked_hint");

    auto& contro = panel.AddComponent<UnLockBackThemPanel>();
    contro.battleSkinManager = &skins;
    return panel;
}

} // namespace game
