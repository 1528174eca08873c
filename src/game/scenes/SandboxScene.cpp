/*
 * Fills one scene in two layers: a walled physics box with numbered stones and sparks in world
 * units, then a tree of UI panels in design pixels. The sparks are built before the widgets
 * because a toggle plays and stops them, and the scripts card before the bars because a slider
 * fades it. Widget callbacks outlive the builders, so they hold Ref handles and test them on each
 * use. The jump button reaches the stones through their tag alone, so the box and the UI share no
 * pointers to them.
 */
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
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/scenes/SandboxParts.h"
#include "game/ui/kit/Kit.h"

namespace game {

using namespace engine;

namespace {

// The game's palette: a deep plum for outlines and text on light cards, bright flat fills.
constexpr Color PLUM = Color::FromBytes(74, 58, 140);
constexpr Color WHITE{};
// Callers that count past the end wrap the index with a modulo, so item 6 gets the red of item 0
// again. The pulsing dot uses index 5 directly, so the list must keep at least six entries.
constexpr std::array<Color, 6> BRIGHT = {
    Color::FromBytes(255, 90, 95),  Color::FromBytes(255, 180, 0),  Color::FromBytes(62, 193, 211),
    Color::FromBytes(142, 108, 255), Color::FromBytes(90, 212, 90), Color::FromBytes(255, 122, 198),
};

constexpr kit::Slice CARD{44, 44};
constexpr kit::Slice ROUND{40, 40};

// A small caption under a sample, like the labels of a style sheet.
void Caption(kit::Kit& card, Vec2 at, const std::string& what) {
    // One word gives both the object name and the text key: "filled" makes "Caption-filled" and
    // "sandbox.filled". A new caption therefore needs a matching key in the texts. The alpha is
    // lowered on the finished label, so PLUM itself stays opaque for its other users.
    card.Label("Caption-" + what, at, {.key = "sandbox." + what, .size = 20, .color = PLUM, .depth = 5}).color.a = 0.7f;
}

// A coin that runs to and fro (position ping-pong).
void Coin(kit::Kit& ui, const std::string& name, Vec2 from, Vec2 to) {
    UISprite& coin = ui.Sprite(name, from, "ui_circle", {.size = {30, 30}, .depth = 11, .color = Color::FromBytes(255, 196, 40)});
    // The face is a child of the coin, so the one tween below moves both, and its higher depth
    // keeps it in front.
    ui.Into(coin).Sprite("Sprite-Face", {0, 0}, "ui_circle", {.size = {18, 18}, .depth = 12, .color = Color::FromBytes(255, 226, 120)});
    // The slide takes offsets from the starting place, not positions: the left coin, from -250 to
    // -150, gets {100, 0}, and the right one gets {-100, 0}. Both run towards the middle and back.
    kit::Slide(coin.GetGameObject(), {0, 0}, to - from,
               {.duration = 1.6f, .method = EEaseMethod::EaseInOut, .style = ETweenStyle::PingPong, .play = true});
}

void BuildHeader(kit::Kit& ui) {
    ui.Label("Label-Title", {0, 600}, {.text = "Splitstone", .size = 78, .depth = 10, .effect = ETextEffect::Outline,
                                      .effectColor = PLUM, .effectDistance = 5});
    ui.Label("Label-Subtitle", {0, 538}, {.key = "sandbox.subtitle", .size = 28, .depth = 10,
                                         .effect = ETextEffect::Shadow, .effectColor = PLUM});
    Coin(ui, "Sprite-CoinLeft", {-250, 538}, {-150, 538});
    Coin(ui, "Sprite-CoinRight", {250, 538}, {150, 538});
}

// Text in three scripts, on a card whose panel alpha the slider sets. The samples are
// literal on purpose: they show the scripts, whatever the language.
UIPanel& BuildScriptsCard(kit::Kit& ui) {
    // The card has a panel of its own so that one alpha value fades the back, samples and captions
    // together and leaves the other widgets alone.
    kit::Kit card = ui.Panel("Panel-Scripts", {0, 440}, {.depth = 1});
    card.Sprite("Sprite-Back", {0, 0}, "ui_panel", {.size = {700, 110}, .slice = ROUND});
    const kit::LabelDef sample{.size = 40, .depth = 2, .effect = ETextEffect::Outline, .effectColor = PLUM, .effectDistance = 3};
    // Each sample starts as a copy of the shared definition and changes just what differs. The
    // Russian one swaps the outline for a shadow but keeps the distance of 3; its shadow alpha of
    // 90 out of 255 is about 35 percent.
    kit::LabelDef russian = sample, chinese = sample, japanese = sample;
    russian.text = "Камень", russian.color = PLUM, russian.effect = ETextEffect::Shadow;
    russian.effectColor = Color::FromBytes(74, 58, 140, 90);
    chinese.text = "石头分裂", chinese.color = Color::FromBytes(255, 150, 40);
    japanese.text = "いしころ", japanese.color = Color::FromBytes(62, 193, 211);
    card.Label("Label-Russian", {-230, 12}, russian);
    card.Label("Label-Chinese", {0, 12}, chinese);
    card.Label("Label-Japanese", {230, 12}, japanese);
    Caption(card, {-230, -32}, "shadow");
    Caption(card, {0, -32}, "outline");
    Caption(card, {230, -32}, "outline");
    // The panel is handed back because BuildBars ties its alpha to the slider.
    return kit::PanelOf(card);
}

void BuildSamples(kit::Kit& card) {
    // Simple sprite, pulsing (scale ping-pong).
    UISprite& dot = card.Sprite("Sprite-Simple", {-255, 115}, "ui_circle", {.size = {76, 76}, .depth = 2, .color = BRIGHT[5]});
    // The scale runs between 0.85 and 1.1, so the 76 pixel dot swings between about 65 and 84
    // pixels.
    kit::Pulse(dot.GetGameObject(), 0.85f, 1.1f,
               {.duration = 0.8f, .method = EEaseMethod::EaseInOut, .style = ETweenStyle::PingPong, .play = true});
    Caption(card, {-255, 52}, "simple");

    // Nine-sliced sprite: the button art stretched wide keeps its round corners.
    card.Sprite("Sprite-Sliced", {-90, 115}, "ui_button_orange", {.size = {150, 70}, .depth = 2, .slice = {30, 30}});
    Caption(card, {-90, 52}, "sliced");

    // Filled: a ring running round and round over its grey track.
    card.Sprite("Sprite-RingTrack", {80, 115}, "ui_ring", {.size = {84, 84}, .depth = 2, .color = Color::FromBytes(200, 205, 225)});
    // The ring sits exactly on the track, with the same art and size but one depth higher, so the
    // unfilled part shows the grey below.
    UISprite& ring = card.Sprite("Sprite-Ring", {80, 115}, "ui_ring",
                                 {.size = {84, 84}, .depth = 3, .color = Color::FromBytes(255, 196, 40), .fill = EFillMethod::Radial360});
    UILabel& percent = card.Label("Label-Ring", {80, 115}, {.key = "sandbox.percent", .params = {{"percent", "0"}},
                                                             .size = 22, .color = PLUM, .depth = 4, .bold = true});
    // This cycle drives a sprite, so its `bar` stays empty. The label's "0" is just the starting
    // text until the cycle hands over a percentage.
    auto& ringCycle = ring.GetGameObject().AddComponent<SandboxFillCycle>();
    ringCycle.fill = Ref<UISprite>(&ring);
    ringCycle.text = Ref<UILocalize>(percent.GetGameObject().GetComponent<UILocalize>());
    ringCycle.period = 3.0f;
    // The ring starts three quarters through its cycle, 2.25 seconds into the 3, so it is already
    // well filled in the first frames.
    ringCycle.phase = 0.75f;
    Caption(card, {80, 52}, "filled");

    // A texture the code drew itself.
    card.Texture("Texture-Wheel", {245, 115}, {84, 84}, 2).SetMainTexture(MakeColorWheel(128));
    Caption(card, {245, 52}, "texture");
}

// Buttons (one that throws every stone up, one disabled) and a toggle for the sparks.
void BuildControls(kit::Kit& card, ParticleSystem& sparks) {
    const kit::LabelDef caption{.size = 34, .depth = 3, .effect = ETextEffect::Outline,
                                .effectColor = Color::FromBytes(29, 107, 34), .effectDistance = 3};
    kit::LabelDef jumpCaption = caption;
    jumpCaption.key = "sandbox.jump";
    // The caption is a copy with its own key; the definition it came from holds only the look.
    UIButton& jump = card.Button("Button-Jump", {-205, -10},
                                 {.art = "ui_button_green", .size = {210, 88}, .depth = 2, .slice = ROUND, .caption = jumpCaption});
    // The button's caption is the child named "Label". The handle is taken once here, so a press
    // needs no search by name.
    Ref<UILocalize> jumpText(UIFind::Get<UILocalize>(jump.GetGameObject(), "Label"));
    // The count lives inside the callback, which is why the lambda is mutable. It counts presses
    // of this button, not kicks, so pressing a stone directly leaves it unchanged.
    jump.onClick.Subscribe(nullptr, [jumpText, count = 0]() mutable {
        // The stones are looked up afresh at every press, so the button holds no list that could
        // go stale. A tagged object without the component is passed over.
        for (GameObject* o : GameObject::FindGameObjectsWithTag(TAG_SANDBOX_STONE))
            if (auto* stone = o->GetComponent<SandboxStone>()) stone->Kick();
        if (UILocalize* l = jumpText.Get()) {
            // The parameter goes in before the key, so the counting text has its number when it
            // first appears. On the first press the count becomes 1 and the caption changes from
            // "sandbox.jump" to "sandbox.jumpCount"; later presses set the same key again.
            l->SetParameter("count", std::to_string(++count));
            l->SetKey("sandbox.jumpCount");
        }
    });

    // The button starts disabled with its grey art and gets no listener: it is there to show the
    // disabled look.
    card.Button("Button-Locked", {10, -10},
                {.art = "ui_button_blue", .size = {180, 88}, .depth = 2, .slice = ROUND, .disabledArt = "ui_button_grey",
                 .enabled = false, .caption = {.key = "sandbox.locked", .size = 30, .color = Color::FromBytes(110, 116, 130)}});

    Ref<ParticleSystem> burst(&sparks);
    card.Toggle("Toggle-Sparks", {215, -10}, {.off = "ui_toggle_off", .on = "ui_toggle_on", .depth = 2, .startsOn = true},
                [burst](bool value) {
                    // If the particle system is gone, the switch still flips but does nothing
                    // else.
                    if (ParticleSystem* p = burst.Get()) value ? p->Play() : p->Stop();
                });
    Caption(card, {215, -56}, "sparks");
}

void BuildBars(kit::Kit& card, UIPanel& fadedPanel) {
    // A progress bar filling on a loop.
    UIProgressBar& bar = card.Bar("Progress-Load", {-165, -128},
                                  {.track = "ui_bar_track", .fill = "ui_bar_fill", .size = {300, 40}, .depth = 2, .slice = {20, 17}});
    UILabel& barLabel = card.Label("Label-Load", {-165, -92},
                                   {.key = "sandbox.loading", .params = {{"percent", "0"}}, .size = 22, .color = PLUM, .depth = 3});
    // Here the cycle drives the bar and `fill` stays empty, the reverse of the ring. With a phase
    // of 0.15 it starts 0.6 seconds into its 4, and the different period keeps the two samples out
    // of step.
    auto& cycle = bar.GetGameObject().AddComponent<SandboxFillCycle>();
    cycle.bar = Ref<UIProgressBar>(&bar);
    cycle.text = Ref<UILocalize>(barLabel.GetGameObject().GetComponent<UILocalize>());
    cycle.period = 4.0f;
    cycle.phase = 0.15f;

    // A slider that sets the scripts card's panel alpha.
    UILabel& alphaLabel = card.Label("Label-Alpha", {165, -92}, {.key = "sandbox.alpha", .params = {{"percent", "85"}},
                                                                 .size = 22, .color = PLUM, .depth = 3});
    // The callback runs long after this function has returned, so it captures handles by value
    // instead of the local references.
    Ref<UIPanel> faded(&fadedPanel);
    Ref<UILocalize> label(alphaLabel.GetGameObject().GetComponent<UILocalize>());
    UISlider& slider = card.Slider("Slider-Alpha", {165, -128},
                                   {.track = "ui_bar_track", .fill = "ui_bar_fill", .size = {260, 28}, .depth = 2, .slice = {14, 12},
                                    .fillColor = Color::FromBytes(140, 210, 255), .value = 0.8f, .thumb = "ui_circle", .thumbColor = PLUM},
                                   [faded, label](float v) {
                                       const float alpha = 0.25f + 0.75f * v; // never invisible: the card holds the text samples
                                       if (UIPanel* p = faded.Get()) p->alpha = alpha;
                                       // The cast drops the fraction, so 0.5 is added first to
                                       // round to the nearest whole percent. Slider values of 0
                                       // and 1 give 25 and 100.
                                       if (UILocalize* l = label.Get())
                                           l->SetParameter("percent", std::to_string(static_cast<int>(alpha * 100.0f + 0.5f)));
                                   });
    // The knob is a child of the thumb, so it travels with it. The lookup result is used without a
    // test, so the slider must keep its thumb art and the child its name.
    card.Into(*UIFind::Get<UISprite>(slider.GetGameObject(), "Sprite-Thumb"))
        .Sprite("Sprite-Knob", {0, 0}, "ui_circle", {.size = {34, 34}, .depth = 6});
}

// A strip of numbered cells that snaps the nearest one to the middle.
void BuildStrip(kit::Kit& ui) {
    // Five cells of 150 fill the 750 wide clip, and nine are made, so there is something to
    // scroll. The grid starts at -300, two cell widths left of the middle, which is the centre of
    // the leftmost of those five places.
    kit::ScrollParts strip = ui.Scroll("Scroll View", {0, -105},
                                       {.clip = {750, 150}, .depth = 3, .grid = {.cell = {150, 150}}, .gridAt = {-300, 0}, .snap = true});
    for (int i = 0; i < 9; ++i) {
        // All cells are created at the same spot; placing them side by side is the grid's work.
        UISprite& cell = strip.cells.Sprite("Cell" + std::to_string(i), {0, 0}, "ui_panel", {.size = {132, 132}, .depth = 1, .slice = ROUND});
        cell.GetGameObject().AddComponent<UIButton>();
        kit::Kit inside = strip.cells.Into(cell);
        // There are six colours for nine cells, so the last three repeat the first three. The
        // labels are multiples of 8, from 8 to 72.
        inside.Sprite("Sprite-Stone", {0, 4}, "ui_circle", {.size = {84, 84}, .depth = 2, .color = BRIGHT[static_cast<size_t>(i) % BRIGHT.size()]});
        inside.Label("Label", {0, 4}, {.text = std::to_string((i + 1) * 8), .size = 34, .depth = 3, .effect = ETextEffect::Outline,
                                       .effectColor = PLUM, .effectDistance = 3});
    }
    // The centring component comes with `snap = true` above. It is used without a test, so turning
    // snapping off means removing this line too.
    strip.grid.GetGameObject().GetComponent<UICenterOnChild>()->springStrength = 10.0f;
}

void BuildBox(Scene& scene) {
    GameObject& box = scene.CreateObject("Physics Box");
    // With the current constants the inside is 6.9 wide and 3.8 high, centred on {0, -4.45}.
    // Everything below is derived from these values, so the box can be moved or resized in
    // SandboxBox alone, as long as the stones still fit.
    const float w = SandboxBox::RIGHT - SandboxBox::LEFT, h = SandboxBox::TOP - SandboxBox::BOTTOM;
    const float cx = (SandboxBox::RIGHT + SandboxBox::LEFT) * 0.5f, cy = (SandboxBox::TOP + SandboxBox::BOTTOM) * 0.5f;
    // The panel art's outline is 0.13 units thick at this size: the walls' inner faces
    // sit on its inner edge.
    GameObject& back = scene.CreateObject("Sprite-Back", &box.GetTransform());
    back.GetTransform().SetPosition({cx, cy, 0});
    // The extra 0.26 is the 0.13 outline on both sides. The order of -10 puts the back above the
    // scene background at -100 and below sparks, stones and numbers.
    back.AddComponent<SpriteRenderer>(SpriteRendererDef{
        .sprite = "ui_panel", .color = Color::FromBytes(255, 255, 255, 235), .sortingOrder = -10, .size = {w + 0.26f, h + 0.26f}, .sliced = true});
    const float t = 1.0f; // thick walls, so a fast stone never tunnels through
    // Each wall's centre lies half a thickness outside its inner face: the left one is centred on
    // -3.95 and covers -4.45 to -3.45. The lengths are extended by one thickness at both ends, so
    // the walls overlap in the corners and leave no gap.
    const struct { const char* name; Vec2 at; Vec2 size; } walls[] = {
        {"Wall-Left", {SandboxBox::LEFT - t * 0.5f, cy}, {t, h + 2 * t}},
        {"Wall-Right", {SandboxBox::RIGHT + t * 0.5f, cy}, {t, h + 2 * t}},
        {"Wall-Floor", {cx, SandboxBox::BOTTOM - t * 0.5f}, {w + 2 * t, t}},
        {"Wall-Lid", {cx, SandboxBox::TOP + t * 0.5f}, {w + 2 * t, t}},
    };
    for (const auto& wall : walls) {
        GameObject& o = scene.CreateObject(wall.name, &box.GetTransform());
        o.GetTransform().SetPosition({wall.at.x, wall.at.y, 0});
        // The walls get a collider but no body, so they stay put when stones hit them.
        o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = wall.size, .collider = {.material = {.friction = 0.1f, .bounciness = 0.6f}}});
    }

    GameObject& stones = scene.CreateObject("Stones", &box.GetTransform());
    const int numbers[] = {3, 12, 48, 7, 25, 96, 5, 64, 18, 31};
    // The bound must match the length of `numbers`.
    for (int i = 0; i < 10; ++i) {
        const int n = numbers[i];
        // Bigger numbers make bigger stones. The tests run from the highest limit down, so the
        // first match decides: 96 and 64 get 0.52, 48 gets 0.42, 12 gets 0.34 and 3 gets 0.28.
        const float r = n >= 60 ? 0.52f : n >= 20 ? 0.42f : n >= 10 ? 0.34f : 0.28f;
        GameObject& o = scene.CreateObject("Stone" + std::to_string(i), &stones.GetTransform());
        o.SetTag(TAG_SANDBOX_STONE);
        // The stones start in two rows of five, with x from -2.85 to 2.55 and y at -5.35 and
        // -4.05. The steps of 1.35 and 1.3 exceed the largest diameter, 1.04, and the 0.6 margin
        // exceeds the largest radius, so no stone starts inside another or in a wall.
        const float x = SandboxBox::LEFT + 0.6f + static_cast<float>(i % 5) * 1.35f;
        const float y = SandboxBox::BOTTOM + 1.0f + static_cast<float>(i / 5) * 1.3f;
        o.GetTransform().SetPosition({x, y, 0});
        // Fixed rotation keeps the numbers upright. Continuous detection works with the thick
        // walls against tunnelling. The random start velocity has an upward part of at least 1, so
        // every stone sets off with a hop.
        o.AddComponent<Rigidbody2D>(Rigidbody2DDef{
            .fixedRotation = true, .continuous = true, .velocity = {Random::Range(-3.0f, 3.0f), Random::Range(1.0f, 5.0f)}});
        o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = r, .collider = {.material = {.friction = 0.1f, .bounciness = 0.85f}}});
        // The sprite is as wide as the collider's diameter, so what is seen is what collides and
        // what can be pressed.
        o.AddComponent<SpriteRenderer>(SpriteRendererDef{
            .sprite = "ui_circle", .color = BRIGHT[static_cast<size_t>(i) % BRIGHT.size()], .sortingOrder = 0, .size = {2 * r, 2 * r}});
        auto& number = o.AddComponent<TextMesh>();
        number.SetText(std::to_string(n));
        // The style is edited as a copy and takes effect only through SetStyle below.
        TextStyle style = number.Style();
        // The font follows the radius: 44 for 0.52, 38 for 0.42, and 30 for both smaller sizes.
        style.fontSize = r >= 0.5f ? 44.0f : r >= 0.4f ? 38.0f : 30.0f;
        style.effectColor = PLUM;
        style.effectDistance = 3.0f;
        number.SetStyle(style);
        number.sortingOrder = 1;
        // The jump button needs this component as well as the tag: the tag finds the stone and the
        // component kicks it.
        o.AddComponent<SandboxStone>();
    }
}

ParticleSystem& BuildSparks(Scene& scene) {
    GameObject& o = scene.CreateObject("Particle-Sparks");
    o.GetTransform().SetPosition({0.0f, SandboxBox::TOP - 1.5f, 0}); // low enough that sparks stay in the box
    ParticleSystemDef def;
    def.duration = 1.4f;
    def.looping = true;
    // With a rate of 0 all sparks come from the bursts: 40 at the start and 20 halfway, so 60 per
    // loop of 1.4 seconds. Since sparks live at least 0.7 seconds, the first burst is still fading
    // when the second one fires.
    def.rateOverTime = 0.0f;
    def.bursts = {{0.0f, 40}, {0.7f, 20}};
    def.shape = {.type = EParticleShape::Circle, .radius = 0.15f};
    def.startLifetime = ParticleRange::Between(0.7f, 1.2f);
    def.startSpeed = ParticleRange::Between(2.0f, 4.0f);
    def.startSize = ParticleRange::Between(0.12f, 0.26f);
    def.startColor = ParticleColor::Between(Color::FromBytes(255, 214, 64), Color::FromBytes(255, 122, 198));
    def.gravity = {0.0f, -5.0f};
    // A spark keeps its full colour for 70 percent of its life and then fades out; one that lives
    // 1 second fades over its last 0.3. Meanwhile it shrinks steadily to 40 percent of its
    // starting size.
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

    kit::Kit ui = kit::Kit::Root(scene);
    BuildHeader(ui);
    UIPanel& scripts = BuildScriptsCard(ui);

    // The widgets share a second panel, separate from the scripts card, so the alpha slider does
    // not fade itself.
    kit::Kit card = ui.Panel("Panel-Widgets", {0, 180}, {.depth = 2});
    card.Sprite("Sprite-Back", {0, 0}, "ui_panel", {.size = {700, 380}, .slice = CARD});
    BuildSamples(card);
    BuildControls(card, sparks);
    BuildBars(card, scripts);

    BuildStrip(ui);

    UILabel& hint = ui.Label("Label-Hint", {0, -222}, {.key = "sandbox.hint", .size = 26, .color = PLUM, .depth = 10});
    // The fade stops at half alpha, so the hint stays readable throughout.
    kit::Fade(hint.GetGameObject(), 0.5f, 1.0f,
              {.duration = 1.2f, .method = EEaseMethod::EaseInOut, .style = ETweenStyle::PingPong, .play = true});
}

} // namespace game
