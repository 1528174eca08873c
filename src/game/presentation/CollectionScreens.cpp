#include "game/presentation/CollectionScreens.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PartAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/SceneContract.h"
#include "game/presentation/BackThemItem.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CarArt.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/ThemeArt.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/ui/kit/Kit.h"

namespace game {

using namespace engine;

namespace {

constexpr Color PLUM = Color::FromBytes(46, 36, 80);
constexpr Color DIM{0.08f, 0.05f, 0.16f, 0.6f};
// The collections sit above every battle screen; the unlock announcement above them.
constexpr int COLLECTION_DEPTH = 60;
constexpr int UNLOCK_DEPTH = 70;

kit::LabelDef Heading(const char* key, float size, int depth) {
    return {.key = key, .size = size, .color = Color{}, .depth = depth, .effect = ETextEffect::Outline,
            .effectColor = PLUM, .effectDistance = size / 12.0f};
}

// The dim that covers the battle while a screen is open, and catches stray presses.
void Dim(kit::Kit& panel, float alpha) {
    Color c = DIM;
    c.a = alpha;
    panel.Sprite("Sprite-Dim", {0, 0}, "ui_white", {.size = {900, 2000}, .color = c, .blocksInput = true, .coversWindow = true});
}

// The frame, its title and swipe arrows, and the counter badge above it.
kit::Kit Frame(kit::Kit& panel, const char* frameName, const char* titleKey, const char* counterName) {
    kit::Kit frame = panel.Into(panel.Sprite(frameName, {0, 20}, "ui_panel", {.size = {700, 860}, .depth = 1, .slice = {44, 44}}));
    frame.Label("Label-Title", {0, 360}, Heading(titleKey, 56.0f, 3));
    // Just above the frame, clear of the coin counter at the top edge.
    kit::Kit upper = panel.Into(panel.Group("Container-Upper", {0, 502}));
    kit::Kit badge = upper.Into(upper.Sprite("Sprite", {0, 0}, "ui_button_blue", {.size = {220, 90}, .depth = 2, .slice = {40, 40}}));
    badge.Label(counterName, {0, 4}, {.text = "", .size = 40.0f, .depth = 4, .effect = ETextEffect::Outline,
                                      .effectColor = PLUM, .effectDistance = 3.0f});
    for (const float side : {-1.0f, 1.0f}) {
        UISprite& arrow = frame.Sprite(side < 0 ? "Sprite-ArrowLeft" : "Sprite-ArrowRight", {side * 318.0f, 30.0f},
                                       "collection_arrow", {.size = {40, 60}, .depth = 6});
        if (side < 0) arrow.GetGameObject().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    return frame;
}

// The swiping strip: the controller snaps it cell by cell itself.
kit::ScrollParts Strip(kit::Kit& frame, Vec2 clip, float pitch) {
    kit::ScrollParts strip = frame.Scroll("Scroll View", {0, 30}, {.clip = clip, .depth = COLLECTION_DEPTH + 1,
                                                                   .grid = {.cell = {pitch, clip.y}}});
    strip.view.restrictWithinPanel = false;
    return strip;
}

void Close(kit::Kit& panel) {
    panel.Button("Button-Quit", {310, 420}, {.art = "collection_close", .size = {84, 84}, .depth = 8});
}

// A burst of confetti in the house colours, in design pixels: a purchase, an unlock.
ParticleSystemDef Confetti(int count, float speed, int order) {
    return ParticleSystemDef{
        .duration = 1.2f,
        .playOnAwake = false,
        .rateOverTime = 0.0f,
        .bursts = {{.time = 0.0f, .count = count}},
        .shape = {.type = EParticleShape::Circle, .radius = 30.0f},
        .startLifetime = ParticleRange::Between(0.7f, 1.2f),
        .startSpeed = ParticleRange::Between(speed * 0.5f, speed),
        .startSize = ParticleRange::Between(10.0f, 22.0f),
        .startRotation = ParticleRange::Between(0.0f, 360.0f),
        .angularVelocity = ParticleRange::Between(-360.0f, 360.0f),
        .startColor = ParticleColor::Between(Color::FromBytes(255, 90, 95), Color::FromBytes(255, 210, 63)),
        .gravity = {0.0f, -900.0f},
        .colorOverLifetime = ColorGradient{{0.0f, Color{}}, {0.75f, Color{}}, {1.0f, Color{1, 1, 1, 0}}},
        .unscaledTime = true,
        .sprite = InternSprite("collection_confetti"),
        .order = order,
    };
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
    kit::Kit root(scene, uiRoot);
    kit::Kit panel = root.Panel(contract::CAR_POOL_PANEL_NAME, {0, 0}, {.depth = COLLECTION_DEPTH});
    Dim(panel, DIM.a);
    kit::Kit frame = Frame(panel, "Sprite-CarBg", "presentation.cars", "Label-CarNumber");
    kit::ScrollParts strip = Strip(frame, {600, 440}, CarPoolPanelContro::CELL_PITCH);
    for (int i = 0; i < CarPoolPanelContro::carNumber; ++i) {
        kit::Kit cell = strip.cells.Into(strip.cells.Group("Cell-" + std::to_string(i)));
        cell.Sprite("Sprite-Stage", {0, -110}, "ui_circle", {.size = {300, 70}, .depth = 2, .color = Color{0.18f, 0.14f, 0.31f, 0.18f}});
        // The car stands on the stage, a little larger than on the field: it is the star here.
        GameObject& car = cell.Group("Car", {0, -110});
        car.GetTransform().SetLocalScale({1.15f, 1.15f, 1.0f});
        BuildCarParts(scene, car, i, ECarPartSpace::Widget, 3);
        car.AddComponent<PartAnimator>(PartAnimatorDef{.animations = CarPreviewAnimations(i)});
        // Car 0 is everyone's from the start; every other car bursts when it is bought.
        if (i > 0) cell.Group("Particle-Buy", {0, 0}).AddComponent<UIParticleSystem>(Confetti(60, 900.0f, 12));
    }
    panel.Button(CarPoolPanelContro::OK_PATH, {0, -280},
                 {.art = "ui_button_green", .size = {300, 110}, .depth = 4, .slice = {40, 40},
                  .caption = Heading("presentation.use", 40.0f, 6)});
    // The price is the buy button's caption, so its first label; the coin sits beside it.
    UIButton& buy = panel.Button(CarPoolPanelContro::BUY_PATH, {0, -280},
                                 {.art = "ui_button_orange", .size = {300, 110}, .depth = 4, .slice = {40, 40},
                                  .caption = {.text = " ", .size = 44.0f, .depth = 6, .effect = ETextEffect::Outline,
                                              .effectColor = PLUM, .effectDistance = 3.5f},
                                  .captionAt = {24, 4}});
    panel.Into(buy).Sprite("Sprite-Coin", {-90, 4}, "collection_coin", {.size = {56, 56}, .depth = 6});
    Close(panel);

    auto& contro = panel.Object().AddComponent<CarPoolPanelContro>();
    contro.skinManager = &skins;
    return panel.Object();
}

GameObject& BuildThemePoolPanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    kit::Kit root(scene, uiRoot);
    kit::Kit panel = root.Panel(contract::THEME_POOL_PANEL_NAME, {0, 0}, {.depth = COLLECTION_DEPTH});
    Dim(panel, DIM.a);
    kit::Kit frame = Frame(panel, "Sprite-ThemsBg", "presentation.themes", "Label-Number");
    kit::ScrollParts strip = Strip(frame, {600, 560}, BackThemsPoolContro::CELL_PITCH);
    for (int i = 0; i < BackThemsPoolContro::backThemNumber; ++i) {
        kit::Kit cell = strip.cells.Into(strip.cells.Group("Cell-" + std::to_string(i)));
        cell.Sprite("Sprite-Frame", {0, 0}, "ui_panel_dark", {.size = {290, 540}, .depth = 2, .slice = {30, 30}});
        cell.Sprite("Sprite-Back", {0, 0}, ThemePicture(i), {.size = {256, 512}, .depth = 3});
        kit::Kit lock = cell.Into(cell.Sprite("Sprite-Clock", {0, 0}, "collection_lock", {.size = {110, 128}, .depth = 5}));
        lock.Label("Label-Locked", {0, -110}, Heading("presentation.theme_locked", 26.0f, 6));
        cell.Object().AddComponent<BackThemItem>();
    }
    panel.Button(BackThemsPoolContro::OK_PATH, {0, -320},
                 {.art = "ui_button_green", .size = {300, 110}, .depth = 4, .slice = {40, 40},
                  .caption = Heading("presentation.use", 40.0f, 6)});
    Close(panel);

    auto& contro = panel.Object().AddComponent<BackThemsPoolContro>();
    contro.skinManager = &skins;
    return panel.Object();
}

GameObject& BuildUnlockThemePanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    kit::Kit root(scene, uiRoot);
    kit::Kit panel = root.Panel(contract::UNLOCK_THEME_PANEL_NAME, {0, 0}, {.depth = UNLOCK_DEPTH});
    // The whole screen is the panel's button: any press moves on. The hit area draws
    // nothing (a widget's alpha would fade everything on the panel); the dim is a child.
    panel.Object().AddComponent<UISprite>("", 900.0f, 2000.0f);
    panel.Object().AddComponent<UIButton>();
    Dim(panel, 0.55f);
    // A press goes to the widget on top only; the dim lies over the hit area, so it must let
    // presses through, or nothing could close the panel.
    if (GameObject* dim = UIFind::Object(panel.Object(), "Sprite-Dim")) dim->GetComponent<UISprite>()->raycastTarget = false;
    // Long in some languages ("Neues Thema freigeschaltet!"): it shrinks to the screen's width.
    kit::LabelDef title = Heading("presentation.theme_unlocked", 60.0f, 4);
    title.overflow = engine::ELabelOverflow::ShrinkContent;
    title.box = {700, 80};
    panel.Label("Label-Title", {0, 450}, title);
    kit::Kit them = panel.Into(panel.Group("Panel-Them", {0, 20}));
    them.Sprite("Sprite-Frame", {0, 0}, "ui_panel", {.size = {340, 640}, .depth = 2, .slice = {40, 40}});
    them.Sprite("Sprite-Them", {0, 0}, ThemePicture(1), {.size = {290, 580}, .depth = 3});
    them.Object().AddComponent<Animator>(ShakeController());
    panel.Group("Particle-Unlock", {0, 20}).AddComponent<UIParticleSystem>(Confetti(120, 1200.0f, 1));
    panel.Label("Label-Hint", {0, -400}, Heading("presentation.theme_unlocked_hint", 40.0f, 4));
    // It waits above the screen; ShowPanel slides it down.
    kit::Slide(panel.Object(), {0, 2400}, {0, 0}, {.duration = 0.45f});

    auto& contro = panel.Object().AddComponent<UnLockBackThemPanel>();
    contro.battleSkinManager = &skins;
    return panel.Object();
}

} // namespace game
