#pragma once
// The screen kit: how every screen of the game is built. A Kit stands for one parent
// object; each call makes one named child (a sprite, a label, a button, ...) with its
// components set up, and returns that child's main component. The names given are the
// widget paths of the scene contract ("UI Root/Panel-OffLineCoin/Button-Collect"), so pick
// them from SceneContract.h or from the screen's own header.
//
// Positions are design pixels (750 × 1334 screen, centre origin, y up) relative to the
// parent; sizes are design pixels. Everything optional lives in a def struct with
// designated initialisers, so one widget is one line:
//
//     kit::Kit panel = ui.Panel("Panel-Win", {0, 0}, {.depth = 20});
//     panel.Sprite("Sprite-Back", {0, 0}, "ui_panel", {.size = {700, 900}, .slice = {44, 44}});
//     panel.Label("Label-LevelInfo", {0, 300}, {.key = "Level", .size = 48});
//     panel.Button("Button-Continue", {0, -320}, {.art = "ui_button_green", .size = {300, 100},
//                  .caption = {.key = "Continue", .size = 40}}, [] { ... });
//     kit::Slide(panel.Object(), {0, 1400}, {0, 0});   // PlayForward slides it in
//
// Children of a widget are built with Into: panel.Into(button).Sprite(...).

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace engine {
class UIButton;
class UIPanel;
class UIProgressBar;
class UISlider;
class UITexture;
class UIToggle;
} // namespace engine

namespace game::kit {

/// Nine-slice borders in design pixels: `side` for left and right, `cap` for top and bottom.
/// All zero: the sprite is drawn simple (stretched).
struct Slice {
    float side = 0.0f; ///< left and right border
    float cap = 0.0f;  ///< top and bottom border
};

/// A sprite of the art atlas.
struct SpriteDef {
    engine::Vec2 size{100.0f, 100.0f};   ///< design pixels
    int depth = 0;                       ///< order within its panel
    engine::Color color{};               ///< tint
    Slice slice{};                       ///< nine-slice borders (none: simple)
    engine::EFillMethod fill = engine::EFillMethod::None; ///< not None: a filled sprite (rings, bars)
    engine::Vec2 pivot{0.5f, 0.5f};      ///< where the position sits in the rectangle
    bool blocksInput = false;            ///< catches presses without an input component (a backdrop)
    bool coversWindow = false;           ///< a plain dim: spanning the phone's screen, it is drawn over the whole window
};

/// A label: a localised term (`key`, re-rendered on language switches and parameter
/// changes) or a literal text (numbers, names, samples of a script).
struct LabelDef {
    std::string key{};                     ///< localisation term; wins over `text`
    std::string text{};                    ///< literal text, shown when there is no key
    engine::LocalizationParams params{};   ///< named parameters of the term ("level" → "3")
    float size = 32.0f;                  ///< line height, design pixels
    engine::Color color{};               ///< text colour
    int depth = 0;                       ///< order within its panel
    bool bold = false;                   ///< bold face (always with an effect)
    engine::ETextEffect effect = engine::ETextEffect::None; ///< shadow or outline
    engine::Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};      ///< shadow or outline colour
    float effectDistance = 2.0f;         ///< shadow offset or outline width
    engine::ETextAlignment alignment = engine::ETextAlignment::Center; ///< line placement
    engine::ELabelOverflow overflow = engine::ELabelOverflow::ResizeFreely; ///< when it does not fit
    engine::Vec2 box{};                  ///< the rectangle for ShrinkContent / ResizeHeight
};

/// A button: its art is the hit area; an optional caption is its child "Label".
struct ButtonDef {
    std::string art{};                     ///< sprite of the normal look
    engine::Vec2 size{200.0f, 90.0f};    ///< design pixels
    int depth = 0;                       ///< order within its panel (the caption sits one above)
    engine::Color color{};               ///< tint of the normal look
    Slice slice{};                       ///< nine-slice borders
    std::string disabledArt{};             ///< sprite while disabled ("" keeps the normal one)
    bool enabled = true;                 ///< false: starts disabled (no input, disabled look)
    LabelDef caption{};                    ///< no key and no text: no caption
    engine::Vec2 captionAt{0.0f, 4.0f};  ///< caption position on the button
};

/// A progress bar (or a slider): a track with the foreground child "Sprite-Fill", which
/// grows from the left edge; a slider adds the thumb "Sprite-Thumb".
struct BarDef {
    std::string track{};                   ///< sprite of the track
    std::string fill{};                    ///< sprite of the foreground
    engine::Vec2 size{300.0f, 40.0f};    ///< design pixels, track and fill alike
    int depth = 0;                       ///< the fill sits one above, the thumb three above
    Slice slice{};                       ///< nine-slice borders of track and fill
    engine::Color fillColor{};           ///< tint of the foreground
    float value = 1.0f;                  ///< value at start
    std::string thumb{};                   ///< sliders: sprite of the thumb ("" : none)
    engine::Vec2 thumbSize{48.0f, 48.0f}; ///< sliders: thumb size
    engine::Color thumbColor{};          ///< sliders: thumb tint
};

/// A toggle: the off art is the hit area, the on art its child "Sprite-On".
struct ToggleDef {
    std::string off{};                     ///< sprite while off
    std::string on{};                      ///< sprite shown over it while on
    engine::Vec2 size{112.0f, 60.0f};    ///< design pixels
    int depth = 0;                       ///< the on sprite sits one above
    bool startsOn = false;               ///< value at start
};

/// A panel: a group with its own depth and alpha, optionally clipping, optionally kept to
/// an edge of the visible area (a taller phone shows more height than the design screen).
struct PanelDef {
    int depth = 0;                       ///< panels with a higher depth draw and hit above
    float alpha = 1.0f;                  ///< multiplies every widget below
    engine::Vec2 clip{};                 ///< non-zero: widgets show only inside this centred rectangle
    bool keepToEdge = false;             ///< follow `edge` of the visible area (see KeepToEdge)
    engine::EAnchorSide edge = engine::EAnchorSide::Top; ///< which edge to follow
};

/// A grid of cells; cells are the children built into the returned kit, in order.
struct GridDef {
    engine::Vec2 cell{200.0f, 200.0f};   ///< design pixels between columns and rows
    int perLine = 0;                     ///< cells per line before wrapping (0: one line)
    engine::EGridArrangement arrangement = engine::EGridArrangement::Horizontal; ///< first direction
};

/// A scroll view: a clipping panel that drags its grid child "Grid".
struct ScrollDef {
    engine::Vec2 clip{750.0f, 200.0f};   ///< the visible window, design pixels
    int depth = 0;                       ///< panel depth of the view
    engine::EScrollMovement movement = engine::EScrollMovement::Horizontal; ///< drag direction
    GridDef grid{};                      ///< the cells
    engine::Vec2 gridAt{};               ///< where the first cell sits in the view
    bool snap = false;                   ///< snap the nearest cell to the middle after a drag
};

class Kit;

/// What a scroll view call makes: the view, its grid, and the kit to build cells into.
struct ScrollParts;
/// What a grid call makes: the grid and the kit to build cells into.
struct GridParts;

/// A builder bound to one parent object of a scene.
class Kit {
public:
    /// Builds under `parent` in `scene`.
    Kit(engine::Scene& scene, engine::GameObject& parent) : scene_(&scene), parent_(&parent) {}
    /// A kit for the root of the widget tree: makes the object "UI Root" with its UIRoot.
    static Kit Root(engine::Scene& scene);

    /// The parent object this kit builds under.
    engine::GameObject& Object() const { return *parent_; }
    /// A kit building under `object` (a child just made, to give it children).
    Kit Into(engine::GameObject& object) const { return Kit(*scene_, object); }
    /// A kit building under the object of `component`.
    Kit Into(const engine::Component& component) const { return Into(component.GetGameObject()); }

    /// A plain child object at `at` (a group with no widget of its own).
    engine::GameObject& Group(const std::string& name, engine::Vec2 at = {});
    /// A panel child; returns the kit for its widgets (its UIPanel: PanelOf).
    Kit Panel(const std::string& name, engine::Vec2 at, const PanelDef& def = {});
    /// A sprite of the atlas by name.
    engine::UISprite& Sprite(const std::string& name, engine::Vec2 at, std::string_view art, const SpriteDef& def = {});
    /// A label; with a key it carries a UILocalize (the holder of its parameters).
    engine::UILabel& Label(const std::string& name, engine::Vec2 at, const LabelDef& def);
    /// A button with a click handler (may be empty) and an optional caption. The handlers
    /// given here belong to the scene being built, not to a component, so they last as long
    /// as their widget; a component subscribes its own with itself as the owner.
    engine::UIButton& Button(const std::string& name, engine::Vec2 at, const ButtonDef& def,
                             std::function<void()> onClick = {});
    /// A progress bar.
    engine::UIProgressBar& Bar(const std::string& name, engine::Vec2 at, const BarDef& def);
    /// A slider the player drags, with a change handler (may be empty).
    engine::UISlider& Slider(const std::string& name, engine::Vec2 at, const BarDef& def,
                             std::function<void(float)> onChange = {});
    /// A toggle with a change handler (may be empty).
    engine::UIToggle& Toggle(const std::string& name, engine::Vec2 at, const ToggleDef& def,
                             std::function<void(bool)> onChange = {});
    /// A texture widget (photos, generated pictures), `size` design pixels.
    engine::UITexture& Texture(const std::string& name, engine::Vec2 at, engine::Vec2 size, int depth = 0);
    /// A grid; build its cells into the returned kit.
    GridParts Grid(const std::string& name, engine::Vec2 at, const GridDef& def);
    /// A scroll view with a grid of cells; build the cells into the returned kit.
    ScrollParts Scroll(const std::string& name, engine::Vec2 at, const ScrollDef& def);

private:
    engine::Scene* scene_;
    engine::GameObject* parent_;
};

struct ScrollParts {
    engine::UIScrollView& view; ///< the scroll view (its object carries the clipping panel)
    engine::UIGrid& grid;       ///< the grid of cells, child "Grid"
    Kit cells;                  ///< builds cells under the grid
};

struct GridParts {
    engine::UIGrid& grid; ///< the grid
    Kit cells;            ///< builds cells under it
};

/// The UIPanel of a panel kit.
engine::UIPanel& PanelOf(const Kit& panel);

/// A tween's timing.
struct TweenDef {
    float duration = 0.3f;               ///< seconds of one pass
    engine::EEaseMethod method = engine::EEaseMethod::EaseOut; ///< easing
    engine::ETweenStyle style = engine::ETweenStyle::Once;    ///< once, loop or ping-pong
    float delay = 0.0f;                  ///< seconds before each Play starts moving
    bool play = false;                   ///< start playing forward at once (loops, pulses)
};

/// A position tween on `object` from `from` to `to`, both relative to where the object
/// stands now. The object is put at `from`; PlayForward moves it to `to`, PlayReverse back.
engine::TweenPosition& Slide(engine::GameObject& object, engine::Vec2 from, engine::Vec2 to, const TweenDef& def = {});
/// An alpha tween (the panel's alpha when the object has a panel, else its widget's).
engine::TweenAlpha& Fade(engine::GameObject& object, float from, float to, const TweenDef& def = {});
/// A uniform scale tween.
engine::TweenScale& Pulse(engine::GameObject& object, float from, float to, const TweenDef& def = {});

} // namespace game::kit
