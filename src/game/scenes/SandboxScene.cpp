#include "game/scenes/SandboxScene.h"

#include <array>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/scenes/SandboxParts.h"

namespace game {

using namespace engine;

namespace {

// The game's palette: a deep plum for outlines and text on light cards, bright flat fills.
constexpr Color PLUM = Color::FromBytes(74, 58, 140);
constexpr Color WHITE{};
constexpr std::array<Color, 6> BRIGHT = {
    Color::FromBytes(255, 90, 95),  Color::FromBytes(255, 180, 0),  Color::FromBytes(62, 193, 211),
    Color::FromBytes(142, 108, 255), Color::FromBytes(90, 212, 90), Color::FromBytes(255, 122, 198),
};

// Nine-slice borders: `side` left and right, `cap` top and bottom (design pixels).
void Borders(UISprite& s, float side, float cap) {
    s.border[0] = s.border[2] = side;
    s.border[1] = s.border[3] = cap;
}

// Builds UI objects under one parent; every helper returns the new object.
struct UiBuilder {
    Scene& scene;

    GameObject& Object(const std::string& name, GameObject& parent, Vec2 at) {
        GameObject& o = scene.CreateObject(name, &parent.GetTransform());
        o.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        return o;
    }
    UISprite& Sprite(const std::string& name, GameObject& parent, Vec2 at, std::string_view art, Vec2 size,
                     int depth, ESpriteType type = ESpriteType::Simple) {
        auto& s = Object(name, parent, at).AddComponent<UISprite>(art, size.x, size.y);
        s.type = type;
        s.depth = depth;
        return s;
    }
    UILabel& Label(const std::string& name, GameObject& parent, Vec2 at, std::string text, float size, Color color,
                   int depth, ETextEffect effect = ETextEffect::None, Color effectColor = PLUM, float distance = 2.0f) {
        auto& l = Object(name, parent, at).AddComponent<UILabel>(std::move(text), size);
        l.color = color;
        l.depth = depth;
        l.effect = effect;
        l.effectColor = effectColor;
        l.effectDistance = distance;
        l.bold = effect != ETextEffect::None;
        return l;
    }
    // A small grey caption under a sample, like the labels of a style sheet.
    void Caption(GameObject& parent, Vec2 at, std::string text) {
        Label("Caption-" + text, parent, at, std::move(text), 20, PLUM, 5).color.a = 0.7f;
    }
};

// A coin that runs to and fro (position ping-pong).
void Coin(UiBuilder& ui, GameObject& root, const std::string& name, Vec3 from, Vec3 to) {
    UISprite& coin = ui.Sprite(name, root, {from.x, from.y}, "ui_circle", {30, 30}, 11);
    coin.color = Color::FromBytes(255, 196, 40);
    ui.Sprite("Sprite-Face", coin.GetGameObject(), {0, 0}, "ui_circle", {18, 18}, 12).color = Color::FromBytes(255, 226, 120);
    auto& move = coin.GetGameObject().AddComponent<TweenPosition>();
    move.from = from;
    move.to = to;
    move.style = ETweenStyle::PingPong;
    move.method = EEaseMethod::EaseInOut;
    move.duration = 1.6f;
}

void BuildHeader(UiBuilder& ui, GameObject& root) {
    ui.Label("Label-Title", root, {0, 600}, "Splitstone", 78, WHITE, 10, ETextEffect::Outline, PLUM, 5);
    ui.Label("Label-Subtitle", root, {0, 538}, "engine sandbox", 28, WHITE, 10, ETextEffect::Shadow, PLUM, 2);
    Coin(ui, root, "Sprite-CoinLeft", {-250, 538, 0}, {-150, 538, 0});
    Coin(ui, root, "Sprite-CoinRight", {250, 538, 0}, {150, 538, 0});
}

// Text in three scripts, on a card whose panel alpha the slider sets.
UIPanel& BuildScriptsCard(UiBuilder& ui, GameObject& root) {
    GameObject& card = ui.Object("Panel-Scripts", root, {0, 440});
    auto& panel = card.AddComponent<UIPanel>();
    panel.depth = 1;
    UISprite& back = ui.Sprite("Sprite-Back", card, {0, 0}, "ui_panel", {700, 110}, 0, ESpriteType::Sliced);
    Borders(back, 40, 40);
    ui.Label("Label-Russian", card, {-230, 12}, "Камень", 40, PLUM, 2, ETextEffect::Shadow,
             Color::FromBytes(74, 58, 140, 90), 3);
    ui.Label("Label-Chinese", card, {0, 12}, "石头分裂", 40, Color::FromBytes(255, 150, 40), 2, ETextEffect::Outline,
             PLUM, 3);
    ui.Label("Label-Japanese", card, {230, 12}, "いしころ", 40, Color::FromBytes(62, 193, 211), 2,
             ETextEffect::Outline, PLUM, 3);
    ui.Caption(card, {-230, -32}, "shadow");
    ui.Caption(card, {0, -32}, "outline");
    ui.Caption(card, {230, -32}, "outline");
    return panel;
}

void BuildSamples(UiBuilder& ui, GameObject& card) {
    // Simple sprite, pulsing (scale ping-pong).
    UISprite& dot = ui.Sprite("Sprite-Simple", card, {-255, 115}, "ui_circle", {76, 76}, 2);
    dot.color = BRIGHT[5];
    auto& pulse = dot.GetGameObject().AddComponent<TweenScale>();
    pulse.from = {0.85f, 0.85f, 1.0f};
    pulse.to = {1.1f, 1.1f, 1.0f};
    pulse.style = ETweenStyle::PingPong;
    pulse.method = EEaseMethod::EaseInOut;
    pulse.duration = 0.8f;
    ui.Caption(card, {-255, 52}, "simple");

    // Nine-sliced sprite: the button art stretched wide keeps its round corners.
    UISprite& sliced = ui.Sprite("Sprite-Sliced", card, {-90, 115}, "ui_button_orange", {150, 70}, 2, ESpriteType::Sliced);
    Borders(sliced, 30, 30);
    ui.Caption(card, {-90, 52}, "sliced");

    // Filled: a ring running round and round over its grey track.
    UISprite& track = ui.Sprite("Sprite-RingTrack", card, {80, 115}, "ui_ring", {84, 84}, 2);
    track.color = Color::FromBytes(200, 205, 225);
    UISprite& ring = ui.Sprite("Sprite-Ring", card, {80, 115}, "ui_ring", {84, 84}, 3, ESpriteType::Filled);
    ring.fillMethod = EFillMethod::Radial360;
    ring.color = Color::FromBytes(255, 196, 40);
    UILabel& percent = ui.Label("Label-Ring", card, {80, 115}, "0%", 22, PLUM, 4);
    percent.bold = true;
    auto& ringCycle = ring.GetGameObject().AddComponent<SandboxFillCycle>();
    ringCycle.fill = Ref<UISprite>(&ring);
    ringCycle.label = Ref<UILabel>(&percent);
    ringCycle.period = 3.0f;
    ringCycle.phase = 0.75f;
    ui.Caption(card, {80, 52}, "filled");

    // A texture the code drew itself.
    GameObject& wheel = ui.Object("Texture-Wheel", card, {245, 115});
    auto& tex = wheel.AddComponent<UITexture>();
    tex.SetDimensions(84, 84);
    tex.SetMainTexture(MakeColorWheel(128));
    tex.depth = 2;
    ui.Caption(card, {245, 52}, "texture");
}

// Buttons (one that throws every stone up, one disabled) and a toggle for the sparks.
void BuildControls(UiBuilder& ui, GameObject& card, ParticleSystem& sparks) {
    UISprite& jumpBack = ui.Sprite("Button-Jump", card, {-205, -10}, "ui_button_green", {210, 88}, 2, ESpriteType::Sliced);
    Borders(jumpBack, 40, 40);
    UILabel& jumpText = ui.Label("Label", jumpBack.GetGameObject(), {0, 4}, "Jump!", 34, WHITE, 3, ETextEffect::Outline,
                                 Color::FromBytes(29, 107, 34), 3);
    auto& jump = jumpBack.GetGameObject().AddComponent<UIButton>();
    Ref<UILabel> jumpLabel(&jumpText);
    jump.onClick.Add([jumpLabel, count = 0]() mutable {
        for (GameObject* o : GameObject::FindGameObjectsWithTag(TAG_SANDBOX_STONE))
            if (auto* stone = o->GetComponent<SandboxStone>()) stone->Kick();
        if (UILabel* l = jumpLabel.Get()) l->SetText("Jump! ×" + std::to_string(++count));
    });

    UISprite& lockedBack = ui.Sprite("Button-Locked", card, {10, -10}, "ui_button_blue", {180, 88}, 2, ESpriteType::Sliced);
    Borders(lockedBack, 40, 40);
    ui.Label("Label", lockedBack.GetGameObject(), {0, 4}, "Locked", 30, Color::FromBytes(110, 116, 130), 3);
    auto& locked = lockedBack.GetGameObject().AddComponent<UIButton>();
    locked.disabledSprite = "ui_button_grey";
    locked.disabledColor = WHITE;
    locked.SetIsEnabled(false);
    locked.SetState(EButtonState::Disabled, true);

    UISprite& toggleBack = ui.Sprite("Toggle-Sparks", card, {215, -10}, "ui_toggle_off", {112, 60}, 2);
    UISprite& on = ui.Sprite("Sprite-On", toggleBack.GetGameObject(), {0, 0}, "ui_toggle_on", {112, 60}, 3);
    auto& toggle = toggleBack.GetGameObject().AddComponent<UIToggle>();
    toggle.activeSprite = Ref<UIWidget>(&on);
    toggle.startsActive = true;
    Ref<ParticleSystem> burst(&sparks);
    toggle.onChange.Add([burst](bool value) {
        if (ParticleSystem* p = burst.Get()) value ? p->Play() : p->Stop();
    });
    ui.Caption(card, {215, -56}, "sparks");
}

void BuildBars(UiBuilder& ui, GameObject& card, UIPanel& fadedPanel) {
    // A progress bar filling on a loop.
    UISprite& barTrack = ui.Sprite("Progress-Load", card, {-165, -128}, "ui_bar_track", {300, 40}, 2, ESpriteType::Sliced);
    Borders(barTrack, 20, 17);
    UISprite& barFill = ui.Sprite("Sprite-Fill", barTrack.GetGameObject(), {-150, 0}, "ui_bar_fill", {300, 40}, 3,
                                  ESpriteType::Sliced);
    barFill.pivot = {0.0f, 0.5f};
    Borders(barFill, 20, 17);
    auto& bar = barTrack.GetGameObject().AddComponent<UIProgressBar>();
    bar.foregroundWidget = Ref<UIWidget>(&barFill);
    UILabel& barLabel = ui.Label("Label-Load", card, {-165, -92}, "loading", 22, PLUM, 3);
    auto& cycle = barTrack.GetGameObject().AddComponent<SandboxFillCycle>();
    cycle.bar = Ref<UIProgressBar>(&bar);
    cycle.label = Ref<UILabel>(&barLabel);
    cycle.prefix = "loading ";
    cycle.period = 4.0f;
    cycle.phase = 0.15f;

    // A slider that sets the scripts card's panel alpha.
    UISprite& slideTrack = ui.Sprite("Slider-Alpha", card, {165, -128}, "ui_bar_track", {260, 28}, 2, ESpriteType::Sliced);
    Borders(slideTrack, 14, 12);
    UISprite& slideFill = ui.Sprite("Sprite-Fill", slideTrack.GetGameObject(), {-130, 0}, "ui_bar_fill", {260, 28}, 3,
                                    ESpriteType::Sliced);
    slideFill.pivot = {0.0f, 0.5f};
    Borders(slideFill, 14, 12);
    slideFill.color = Color::FromBytes(140, 210, 255);
    UISprite& thumb = ui.Sprite("Sprite-Thumb", slideTrack.GetGameObject(), {0, 0}, "ui_circle", {48, 48}, 5);
    thumb.color = PLUM;
    thumb.raycastTarget = true;
    ui.Sprite("Sprite-Knob", thumb.GetGameObject(), {0, 0}, "ui_circle", {34, 34}, 6);
    UILabel& alphaLabel = ui.Label("Label-Alpha", card, {165, -92}, "card alpha", 22, PLUM, 3);
    auto& slider = slideTrack.GetGameObject().AddComponent<UISlider>();
    slider.foregroundWidget = Ref<UIWidget>(&slideFill);
    slider.thumb = Ref<GameObject>(&thumb.GetGameObject());
    Ref<UIPanel> faded(&fadedPanel);
    Ref<UILabel> label(&alphaLabel);
    slider.onChange.Add([faded, label](float v) {
        const float alpha = 0.25f + 0.75f * v; // never invisible: the card holds the text samples
        if (UIPanel* p = faded.Get()) p->alpha = alpha;
        if (UILabel* l = label.Get()) l->SetText("card alpha " + std::to_string(static_cast<int>(alpha * 100.0f + 0.5f)) + "%");
    });
    slider.SetValue(0.8f);
}

// A strip of numbered cells that snaps the nearest one to the middle.
void BuildStrip(UiBuilder& ui, GameObject& root) {
    GameObject& view = ui.Object("Scroll View", root, {0, -105});
    auto& panel = view.AddComponent<UIPanel>();
    panel.depth = 3;
    panel.clipping = true;
    panel.clipSize = {750, 150};
    auto& scroll = view.AddComponent<UIScrollView>();
    scroll.movement = EScrollMovement::Horizontal;
    GameObject& gridObject = ui.Object("Grid", view, {-300, 0});
    auto& grid = gridObject.AddComponent<UIGrid>();
    grid.cellWidth = 150;
    for (int i = 0; i < 9; ++i) {
        UISprite& cell = ui.Sprite("Cell" + std::to_string(i), gridObject, {0, 0}, "ui_panel", {132, 132}, 1, ESpriteType::Sliced);
        Borders(cell, 40, 40);
        cell.GetGameObject().AddComponent<UIButton>();
        UISprite& disc = ui.Sprite("Sprite-Stone", cell.GetGameObject(), {0, 4}, "ui_circle", {84, 84}, 2);
        disc.color = BRIGHT[static_cast<size_t>(i) % BRIGHT.size()];
        ui.Label("Label", cell.GetGameObject(), {0, 4}, std::to_string((i + 1) * 8), 34, WHITE, 3, ETextEffect::Outline,
                 PLUM, 3);
    }
    auto& center = gridObject.AddComponent<UICenterOnChild>();
    center.springStrength = 10.0f;
}

void BuildBox(Scene& scene) {
    GameObject& box = scene.CreateObject("Physics Box");
    const float w = SandboxBox::RIGHT - SandboxBox::LEFT, h = SandboxBox::TOP - SandboxBox::BOTTOM;
    const float cx = (SandboxBox::RIGHT + SandboxBox::LEFT) * 0.5f, cy = (SandboxBox::TOP + SandboxBox::BOTTOM) * 0.5f;
    // The panel art's outline is 0.13 units thick at this size: the walls' inner faces
    // sit on its inner edge.
    GameObject& back = scene.CreateObject("Sprite-Back", &box.GetTransform());
    back.GetTransform().SetPosition({cx, cy, 0});
    back.AddComponent<SpriteRenderer>(SpriteRendererDef{
        .sprite = "ui_panel", .color = Color::FromBytes(255, 255, 255, 235), .sortingOrder = -10, .size = {w + 0.26f, h + 0.26f}, .sliced = true});
    const float t = 1.0f; // thick walls, so a fast stone never tunnels through
    const struct { const char* name; Vec2 at; Vec2 size; } walls[] = {
        {"Wall-Left", {SandboxBox::LEFT - t * 0.5f, cy}, {t, h + 2 * t}},
        {"Wall-Right", {SandboxBox::RIGHT + t * 0.5f, cy}, {t, h + 2 * t}},
        {"Wall-Floor", {cx, SandboxBox::BOTTOM - t * 0.5f}, {w + 2 * t, t}},
        {"Wall-Lid", {cx, SandboxBox::TOP + t * 0.5f}, {w + 2 * t, t}},
    };
    for (const auto& wall : walls) {
        GameObject& o = scene.CreateObject(wall.name, &box.GetTransform());
        o.GetTransform().SetPosition({wall.at.x, wall.at.y, 0});
        o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = wall.size, .collider = {.material = {.friction = 0.1f, .bounciness = 0.6f}}});
    }

    GameObject& stones = scene.CreateObject("Stones", &box.GetTransform());
    const int numbers[] = {3, 12, 48, 7, 25, 96, 5, 64, 18, 31};
    for (int i = 0; i < 10; ++i) {
        const int n = numbers[i];
        const float r = n >= 60 ? 0.52f : n >= 20 ? 0.42f : n >= 10 ? 0.34f : 0.28f;
        GameObject& o = scene.CreateObject("Stone" + std::to_string(i), &stones.GetTransform());
        o.SetTag(TAG_SANDBOX_STONE);
        const float x = SandboxBox::LEFT + 0.6f + static_cast<float>(i % 5) * 1.35f;
        const float y = SandboxBox::BOTTOM + 1.0f + static_cast<float>(i / 5) * 1.3f;
        o.GetTransform().SetPosition({x, y, 0});
        o.AddComponent<Rigidbody2D>(Rigidbody2DDef{
            .fixedRotation = true, .continuous = true, .velocity = {Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 5.0f)}});
        o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = r, .collider = {.material = {.friction = 0.1f, .bounciness = 0.85f}}});
        o.AddComponent<SpriteRenderer>(SpriteRendererDef{
            .sprite = "ui_circle", .color = BRIGHT[static_cast<size_t>(i) % BRIGHT.size()], .sortingOrder = 0, .size = {2 * r, 2 * r}});
        auto& number = o.AddComponent<TextMesh>();
        number.SetText(std::to_string(n));
        TextStyle style = number.Style();
        style.fontSize = r >= 0.5f ? 44.0f : r >= 0.4f ? 38.0f : 30.0f;
        style.effectColor = PLUM;
        style.effectDistance = 3.0f;
        number.SetStyle(style);
        number.sortingOrder = 1;
        o.AddComponent<SandboxStone>();
    }
}

ParticleSystem& BuildSparks(Scene& scene) {
    GameObject& o = scene.CreateObject("Particle-Sparks");
    o.GetTransform().SetPosition({0.0f, SandboxBox::TOP - 1.5f, 0}); // low enough that sparks stay in the box
    ParticleSystemDef def;
    def.duration = 1.4f;
    def.looping = true;
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, 40}, {0.7f, 20}};
    def.shape = {.type = EParticleShape::Circle, .radius = 0.15f};
    def.startLifetime = ParticleRange::Between(0.7f, 1.2f);
    def.startSpeed = ParticleRange::Between(2.0f, 4.0f);
    def.startSize = ParticleRange::Between(0.12f, 0.26f);
    def.startColor = ParticleColor::Between(Color::FromBytes(255, 214, 64), Color::FromBytes(255, 122, 198));
    def.gravity = {0.0f, -5.0f};
    def.colorOverLifetime = ColorGradient{{0.0f, WHITE}, {0.7f, WHITE}, {1.0f, Color{1, 1, 1, 0}}};
    def.sizeOverLifetime = AnimationCurve{{0.0f, 1.0f}, {1.0f, 0.4f}};
    def.sprite = InternSprite("ui_circle");
    def.order = -1; // under the stones
    return o.AddComponent<ParticleSystem>(def);
}

} // namespace

void BuildSandboxScene(Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& bg = scene.CreateObject("Background");
    bg.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "sandbox_bg", .sortingOrder = -100, .size = {8.0f, 16.0f}});

    BuildBox(scene);
    ParticleSystem& sparks = BuildSparks(scene);

    GameObject& root = scene.CreateObject("UI Root");
    root.AddComponent<UIRoot>();
    UiBuilder ui{scene};
    BuildHeader(ui, root);
    UIPanel& scripts = BuildScriptsCard(ui, root);

    GameObject& card = ui.Object("Panel-Widgets", root, {0, 180});
    card.AddComponent<UIPanel>().depth = 2;
    UISprite& back = ui.Sprite("Sprite-Back", card, {0, 0}, "ui_panel", {700, 380}, 0, ESpriteType::Sliced);
    Borders(back, 44, 44);
    BuildSamples(ui, card);
    BuildControls(ui, card, sparks);
    BuildBars(ui, card, scripts);

    BuildStrip(ui, root);

    UILabel& hint = ui.Label("Label-Hint", root, {0, -222}, "tap a stone to kick it", 26, PLUM, 10);
    auto& blink = hint.GetGameObject().AddComponent<TweenAlpha>();
    blink.from = 0.5f;
    blink.to = 1.0f;
    blink.style = ETweenStyle::PingPong;
    blink.method = EEaseMethod::EaseInOut;
    blink.duration = 1.2f;
}

} // namespace game
