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
#include "game/presentation/CollectionPanel.h"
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
// Theme cards are 290 wide, 400 apart, in a window 600 wide: a neighbour shows its outer
// 45 pixels, so text narrower than 2 × (400 − 300), outline included, stays out of sight there.
constexpr float THEME_LOCK_TEXT_WIDTH = 190.0f;

// The outline grows with the text, at a twelfth of its size: 60 gives 5 pixels, 26 gives about
// 2.2.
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
    // The arrows step the strip one cell; on a panel of their own above it, so the strip's
    // window, which reaches under them, does not take their taps.
    kit::Kit arrows = frame.Panel("Arrows", {0, 30}, {.depth = COLLECTION_DEPTH + 2});
    for (const float side : {-1.0f, 1.0f}) {
        UIButton& arrow = arrows.Button(side < 0 ? "Button-ArrowLeft" : "Button-ArrowRight", {side * 314.0f, 0.0f},
                                        {.art = "collection_arrow", .size = {64, 96}, .depth = 1});
        if (side < 0) arrow.GetGameObject().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    return frame;
}

// The swiping strip: the controller snaps it cell by cell itself.
kit::ScrollParts Strip(kit::Kit& frame, Vec2 clip, float pitch) {
    // The cell width is the same pitch the controller uses to compute its snap positions. If the
    // two differed, the error would grow with each cell and later items would settle off centre.
    kit::ScrollParts strip = frame.Scroll("Scroll View", {0, 30}, {.clip = clip, .depth = COLLECTION_DEPTH + 1,
                                                                   .grid = {.cell = {pitch, clip.y}}});
    // Switched off so that the view's own limits do not pull against the controller's snapping.
    strip.view.restrictWithinPanel = false;
    return strip;
}

// OK, and in its place while the car or theme under the centre is the one in use a flat
// chip with a tick, which nothing presses.
void Choice(kit::Kit& panel, Vec2 at) {
    panel.Button(CollectionPanel::OK_PATH, at,
                 {.art = "ui_button_green", .size = {300, 110}, .depth = 4, .slice = {40, 40},
                  .caption = Heading("presentation.use", 40.0f, 6)});
    kit::Kit chip = panel.Into(
        panel.Sprite(CollectionPanel::IN_USE_PATH, at, "collection_in_use", {.size = {320, 100}, .depth = 4, .slice = {40, 40}}));
    chip.Sprite("Sprite-Check", {-116, 0}, "collection_check", {.size = {60, 60}, .depth = 5});
    chip.Label("Label", {34, 2}, {.key = "presentation.in_use", .size = 38.0f, .color = Color::FromBytes(29, 107, 34), .depth = 6,
                                  .bold = true, .effect = ETextEffect::Outline, .effectColor = Color::FromBytes(230, 248, 223),
                                  .effectDistance = 1.0f, .overflow = ELabelOverflow::ShrinkContent, .box = {200, 60}});
    chip.Object().SetActive(false);
}

// A collection screen up to its cells: the panel over the battle, its dim, the frame with
// its title, arrows and counter, and the strip of `pitch` wide cells.
struct CollectionParts {
    kit::Kit panel;
    kit::ScrollParts strip;
};
CollectionParts Collection(Scene& scene, GameObject& uiRoot, const char* name, const char* frameName, const char* titleKey,
                           const char* counterName, Vec2 clip, float pitch) {
    kit::Kit root(scene, uiRoot);
    kit::Kit panel = root.Panel(name, {0, 0}, {.depth = COLLECTION_DEPTH});
    Dim(panel, DIM.a);
    kit::Kit frame = Frame(panel, frameName, titleKey, counterName);
    kit::ScrollParts strip = Strip(frame, clip, pitch);
    return {panel, strip};
}

// The collection's controller, with the skins it dresses the battle through.
template <class T> GameObject& Control(kit::Kit& panel, BattleSkinManager& skins) {
    panel.Object().AddComponent<T>().skinManager = &skins;
    return panel.Object();
}

void Close(kit::Kit& panel) {
    panel.Button(CollectionPanel::QUIT_PATH, {310, 420}, {.art = "collection_close", .size = {84, 84}, .depth = 8});
}

// A burst of confetti in the house colours, in design pixels: a purchase, an unlock.
ParticleSystemDef Confetti(int count, float speed, int order) {
    // All pieces leave in one burst at time 0, and only when a controller calls Play. Speeds range
    // from half of `speed` up to `speed`: at 900, a piece shot straight up at full speed climbs
    // 450 pixels and turns after one second. Pieces stay opaque for three quarters of their life
    // and then fade out. Unscaled time keeps the burst moving even while game time is slowed or
    // stopped.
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
    // Each of the three curves ends on the value it began with, so the 0.8 second loop repeats
    // without a jump.
    wobble->Curve("", EAnimatedProperty::Rotation, {{0.0f, 0.0f}, {0.2f, 4.0f}, {0.6f, -4.0f}, {0.8f, 0.0f}});
    wobble->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.4f, 1.04f}, {0.8f, 1.0f}});
    wobble->Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.4f, 1.04f}, {0.8f, 1.0f}});
    auto c = std::make_shared<AnimatorController>();
    // A single bool drives both directions: setting "Shake" starts the wobble and clearing it
    // returns to Idle, which has no clip of its own.
    c->AddBool("Shake").AddState("Idle", nullptr).AddState("Shake", wobble);
    c->AddTransition({.from = "Idle", .to = "Shake", .conditions = {{"Shake"}}});
    c->AddTransition({.from = "Shake", .to = "Idle", .conditions = {{"Shake", EConditionMode::IfNot}}});
    return c;
}

} // namespace

GameObject& BuildCarPoolPanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    auto [panel, strip] = Collection(scene, uiRoot, contract::CAR_POOL_PANEL_NAME, "Sprite-CarBg", "presentation.cars",
                                     "Label-CarNumber", {600, 440}, CarPoolPanelContro::CELL_PITCH);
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
    Choice(panel, {0, -280});
    // The price is the buy button's caption, so its first label; the coin sits beside it.
    UIButton& buy = panel.Button(CarPoolPanelContro::BUY_PATH, {0, -280},
                                 {.art = "ui_button_orange", .size = {300, 110}, .depth = 4, .slice = {40, 40},
                                  .caption = {.text = " ", .size = 44.0f, .depth = 6, .effect = ETextEffect::Outline,
                                              .effectColor = PLUM, .effectDistance = 3.5f},
                                  .captionAt = {24, 4}});
    panel.Into(buy).Sprite("Sprite-Coin", {-90, 4}, "collection_coin", {.size = {56, 56}, .depth = 6});
    Close(panel);

    return Control<CarPoolPanelContro>(panel, skins);
}

GameObject& BuildThemePoolPanel(Scene& scene, GameObject& uiRoot, BattleSkinManager& skins) {
    auto [panel, strip] = Collection(scene, uiRoot, contract::THEME_POOL_PANEL_NAME, "Sprite-ThemsBg", "presentation.themes",
                                     "Label-Number", {600, 560}, BackThemsPoolContro::CELL_PITCH);
    for (int i = 0; i < BackThemsPoolContro::backThemNumber; ++i) {
        kit::Kit cell = strip.cells.Into(strip.cells.Group("Cell-" + std::to_string(i)));
        cell.Sprite("Sprite-Frame", {0, 0}, "ui_panel_dark", {.size = {290, 540}, .depth = 2, .slice = {30, 30}});
        cell.Sprite("Sprite-Back", {0, 0}, ThemePicture(i), {.size = {256, 512}, .depth = 3});
        kit::Kit lock = cell.Into(cell.Sprite("Sprite-Clock", {0, 0}, "collection_lock", {.size = {110, 128}, .depth = 5}));
        // Wrapped within the middle of the card: never wider than it in any language, and
        // narrow enough that none of it shows on a neighbour card peeking at the window's edge.
        kit::LabelDef locked = Heading("presentation.theme_locked", 26.0f, 6);
        locked.overflow = ELabelOverflow::ResizeHeight;
        locked.box = {THEME_LOCK_TEXT_WIDTH, 0};
        // Hung from just below the padlock, so more lines grow down the card, not into it.
        lock.Label("Label-Locked", {0, -70}, locked).pivot = {0.5f, 1.0f};
        cell.Object().AddComponent<BackThemItem>();
    }
    Choice(panel, {0, -320});
    Close(panel);

    return Control<BackThemsPoolContro>(panel, skins);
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
    // The announcement comes over the win panel: the card, with its title on it, sits
    // wholly below that panel's "Level cleared!" ribbon, shaking included.
    kit::Kit them = panel.Into(panel.Group("Panel-Them", {0, -60}));
    them.Sprite("Sprite-Frame", {0, 0}, "ui_panel", {.size = {380, 740}, .depth = 2, .slice = {40, 40}});
    // Long in some languages ("Neues Thema freigeschaltet!"): it shrinks to the card's width.
    kit::LabelDef title = Heading("presentation.theme_unlocked", 46.0f, 4);
    title.overflow = engine::ELabelOverflow::ShrinkContent;
    title.box = {340, 64};
    them.Label("Label-Title", {0, 318}, title);
    them.Sprite("Sprite-Them", {0, -36}, ThemePicture(1), {.size = {290, 580}, .depth = 3});
    them.Object().AddComponent<Animator>(ShakeController());
    panel.Group("Particle-Unlock", {0, 20}).AddComponent<UIParticleSystem>(Confetti(120, 1200.0f, 1));
    // On a plate of its own: it lies over the upgrade panel's texts.
    kit::Kit hint = panel.Into(panel.Sprite("Sprite-HintBack", {0, -500}, "ui_panel_dark", {.size = {480, 84}, .depth = 3, .slice = {40, 40}}));
    kit::LabelDef hintText = Heading("presentation.theme_unlocked_hint", 38.0f, 4);
    hintText.overflow = engine::ELabelOverflow::ShrinkContent;
    hintText.box = {440, 60};
    hint.Label("Label-Hint", {0, 2}, hintText);
    // It waits above the screen; ShowPanel slides it down.
    kit::Slide(panel.Object(), {0, 2400}, {0, 0}, {.duration = 0.45f});

    auto& contro = panel.Object().AddComponent<UnLockBackThemPanel>();
    contro.battleSkinManager = &skins;
    return panel.Object();
}

} // namespace game
