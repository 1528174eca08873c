/*
 * Builds widget trees in code: each builder creates a named child under the kit's parent, adds the
 * components and copies the def into them. Group is the common base, reached directly or through
 * Sprite and Panel, and composite widgets such as buttons, bars and scroll views nest further
 * children by way of Into. Parts are created before the component that refers to them is wired up,
 * and start values come after that wiring. The tween helpers at the end work on finished objects,
 * so an object should stand at its resting place before Slide is called.
 */
#include "game/ui/kit/Kit.h"

#include <algorithm>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/SceneContract.h"
#include "game/ui/kit/KeepToEdge.h"

namespace game::kit {

using namespace engine;

namespace {

void ApplySlice(UISprite& s, Slice slice) {
    // One positive border is enough to slice: {44, 0} gives left and right borders of 44 and none
    // at the top and bottom.
    if (slice.side <= 0.0f && slice.cap <= 0.0f) return;
    s.type = ESpriteType::Sliced;
    s.border[0] = s.border[2] = slice.side;
    s.border[1] = s.border[3] = slice.cap;
}

// The fill of a bar grows from the track's left edge.
UISprite& MakeFill(Kit& track, const BarDef& def) {
    // With the pivot on its left edge, the fill is placed half a track to the left of the centre.
    // A track 300 wide puts it at x = -150, so at full width it spans -150 to 150 and shrinks
    // towards the left.
    UISprite& fill = track.Sprite("Sprite-Fill", {-def.size.x * 0.5f, 0.0f}, def.fill,
                                  {.size = def.size, .depth = def.depth + 1, .color = def.fillColor, .slice = def.slice,
                                   .pivot = {0.0f, 0.5f}});
    return fill;
}

} // namespace

// Each call creates another root object, so call it once per scene and derive the other kits from
// the result.
Kit Kit::Root(Scene& scene) {
    GameObject& root = scene.CreateObject(contract::UI_ROOT_NAME);
    root.AddComponent<UIRoot>();
    return Kit(scene, root);
}

GameObject& Kit::Group(const std::string& name, Vec2 at) {
    GameObject& o = scene_->CreateObject(name, &parent_->GetTransform());
    o.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    return o;
}

Kit Kit::Panel(const std::string& name, Vec2 at, const PanelDef& def) {
    GameObject& o = Group(name, at);
    auto& panel = o.AddComponent<UIPanel>();
    panel.depth = def.depth;
    panel.alpha = def.alpha;
    // Both sides must be positive; a clip of {750, 0} leaves the panel unclipped.
    if (def.clip.x > 0.0f && def.clip.y > 0.0f) {
        panel.clipping = true;
        panel.clipSize = def.clip;
    }
    if (def.keepToEdge) o.AddComponent<KeepToEdge>().side = def.edge;
    return Into(o);
}

// Not a pure lookup: a kit whose object has no panel gets one with default settings, so the
// reference is valid either way.
UIPanel& PanelOf(const Kit& panel) {
    UIPanel* p = panel.Object().GetComponent<UIPanel>();
    return p ? *p : panel.Object().AddComponent<UIPanel>();
}

UISprite& Kit::Sprite(const std::string& name, Vec2 at, std::string_view art, const SpriteDef& def) {
    auto& s = Group(name, at).AddComponent<UISprite>(art, def.size.x, def.size.y);
    s.depth = def.depth;
    s.color = def.color;
    s.pivot = def.pivot;
    s.raycastTarget = def.blocksInput;
    s.coversWindow = def.coversWindow;
    ApplySlice(s, def.slice);
    // Runs after the slice, so a fill method wins: a def with both ends up Filled, not Sliced.
    if (def.fill != EFillMethod::None) {
        s.type = ESpriteType::Filled;
        s.fillMethod = def.fill;
    }
    return s;
}

UILabel& Kit::Label(const std::string& name, Vec2 at, const LabelDef& def) {
    GameObject& o = Group(name, at);
    // With a key, the label holds the raw key only until the localisation below replaces it.
    auto& l = o.AddComponent<UILabel>(def.key.empty() ? def.text : def.key, def.size);
    l.color = def.color;
    l.depth = def.depth;
    l.effect = def.effect;
    l.effectColor = def.effectColor;
    l.effectDistance = def.effectDistance;
    // An effect forces the bold face, even when the def leaves bold off.
    l.bold = def.bold || def.effect != ETextEffect::None;
    l.alignment = def.alignment;
    l.overflow = def.overflow;
    // One positive side is enough, and both are passed on: {400, 0} sets a width of 400 and a
    // height of 0.
    if (def.box.x > 0.0f || def.box.y > 0.0f) l.SetDimensions(def.box.x, def.box.y);
    if (!def.key.empty()) {
        auto& loc = o.AddComponent<UILocalize>(def.key);
        // Parameters go in before Apply, so the first text is already built with their values.
        for (const auto& [param, value] : def.params) loc.SetParameter(param, value);
        loc.Apply(); // the text is right before the first frame, not only after OnEnable
    }
    return l;
}

UIButton& Kit::Button(const std::string& name, Vec2 at, const ButtonDef& def, std::function<void()> onClick) {
    UISprite& back = Sprite(name, at, def.art, {.size = def.size, .depth = def.depth, .color = def.color, .slice = def.slice});
    if (!def.caption.key.empty() || !def.caption.text.empty()) {
        LabelDef caption = def.caption;
        // Raises the caption above its button but never lowers it: on a button at depth 5, a
        // caption depth of 0 becomes 6 and one of 9 stays 9.
        caption.depth = std::max(caption.depth, def.depth + 1);
        Into(back).Label("Label", def.captionAt, caption);
    }
    auto& button = back.GetGameObject().AddComponent<UIButton>();
    button.disabledSprite = def.disabledArt;
    // Art made for the disabled look is drawn with the default colour instead of the button's
    // disabled tint.
    if (!def.disabledArt.empty()) button.disabledColor = Color{};
    // An empty std::function throws when called, so it is not subscribed.
    if (onClick) button.onClick.Subscribe(nullptr, std::move(onClick));
    if (!def.enabled) {
        button.SetIsEnabled(false);
        button.SetState(EButtonState::Disabled, true);
    }
    return button;
}

// The thumb fields of the def are not read here; only Slider uses them.
UIProgressBar& Kit::Bar(const std::string& name, Vec2 at, const BarDef& def) {
    UISprite& track = Sprite(name, at, def.track, {.size = def.size, .depth = def.depth, .slice = def.slice});
    Kit inside = Into(track);
    UISprite& fill = MakeFill(inside, def);
    auto& bar = track.GetGameObject().AddComponent<UIProgressBar>();
    // The fill is attached before SetValue, so the start value has a widget to act on.
    bar.foregroundWidget = Ref<UIWidget>(&fill);
    bar.SetValue(def.value);
    return bar;
}

UISlider& Kit::Slider(const std::string& name, Vec2 at, const BarDef& def, std::function<void(float)> onChange) {
    UISprite& track = Sprite(name, at, def.track, {.size = def.size, .depth = def.depth, .slice = def.slice});
    Kit inside = Into(track);
    UISprite& fill = MakeFill(inside, def);
    auto& slider = track.GetGameObject().AddComponent<UISlider>();
    slider.foregroundWidget = Ref<UIWidget>(&fill);
    if (!def.thumb.empty()) {
        // Depth 3 above the track keeps the thumb over the fill, which sits at 1.
        UISprite& thumb = inside.Sprite("Sprite-Thumb", {0, 0}, def.thumb,
                                        {.size = def.thumbSize, .depth = def.depth + 3, .color = def.thumbColor});
        thumb.raycastTarget = true; // a press on the thumb is a press on the slider
        slider.thumb = Ref<GameObject>(&thumb.GetGameObject());
    }
    if (onChange) slider.onChange.Subscribe(nullptr, std::move(onChange));
    // The handler is subscribed by now, so any change notice raised by setting the start value
    // reaches it.
    slider.SetValue(def.value);
    return slider;
}

UIToggle& Kit::Toggle(const std::string& name, Vec2 at, const ToggleDef& def, std::function<void(bool)> onChange) {
    UISprite& back = Sprite(name, at, def.off, {.size = def.size, .depth = def.depth});
    // Same size and centre as the off art and one depth higher, so it lies over that art while
    // shown.
    UISprite& on = Into(back).Sprite("Sprite-On", {0, 0}, def.on, {.size = def.size, .depth = def.depth + 1});
    auto& toggle = back.GetGameObject().AddComponent<UIToggle>();
    toggle.activeSprite = Ref<UIWidget>(&on);
    toggle.startsActive = def.startsOn;
    if (onChange) toggle.onChange.Subscribe(nullptr, std::move(onChange));
    return toggle;
}

// Makes an empty widget of the given size; the caller supplies the picture through the returned
// reference.
UITexture& Kit::Texture(const std::string& name, Vec2 at, Vec2 size, int depth) {
    auto& tex = Group(name, at).AddComponent<UITexture>();
    tex.SetDimensions(size.x, size.y);
    tex.depth = depth;
    return tex;
}

GridParts Kit::Grid(const std::string& name, Vec2 at, const GridDef& def) {
    GameObject& o = Group(name, at);
    auto& grid = o.AddComponent<UIGrid>();
    grid.cellWidth = def.cell.x;
    grid.cellHeight = def.cell.y;
    grid.maxPerLine = def.perLine;
    grid.arrangement = def.arrangement;
    return {grid, Into(o)};
}

ScrollParts Kit::Scroll(const std::string& name, Vec2 at, const ScrollDef& def) {
    // The view is itself a panel, so the rule for clip holds here too: both sides must be positive
    // for the cells to be cut off at the window.
    Kit view = Panel(name, at, {.depth = def.depth, .clip = def.clip});
    auto& scroll = view.Object().AddComponent<UIScrollView>();
    scroll.movement = def.movement;
    GridParts grid = view.Grid("Grid", def.gridAt, def.grid);
    // Snapping sits on the grid, whose children are the cells, not on the view.
    if (def.snap) grid.grid.GetGameObject().AddComponent<UICenterOnChild>();
    return {scroll, grid.grid, grid.cells};
}

namespace {
// The caller must set from and to first, because SetFactor(0) puts the tween at its start. Unless
// play is set, the tween then stays disabled until something plays it.
template <class T> T& Setup(T& tween, const TweenDef& def) {
    tween.duration = def.duration;
    tween.method = def.method;
    tween.style = def.style;
    tween.delay = def.delay;
    tween.SetFactor(0.0f);
    tween.SetEnabled(def.play);
    return tween;
}
} // namespace

TweenPosition& Slide(GameObject& object, Vec2 from, Vec2 to, const TweenDef& def) {
    auto& tween = object.AddComponent<TweenPosition>();
    // Read before Setup moves the object. An object at y 300 with from 1400 and to 0 slides from
    // 1700 to 300. A second Slide would measure from 1700, where the first one left it.
    const Vec3 here = object.GetTransform().LocalPosition();
    tween.from = here + Vec3{from.x, from.y, 0.0f};
    tween.to = here + Vec3{to.x, to.y, 0.0f};
    return Setup(tween, def);
}

// The values are absolute, not relative to the present alpha as Slide's are to the position.
TweenAlpha& Fade(GameObject& object, float from, float to, const TweenDef& def) {
    auto& tween = object.AddComponent<TweenAlpha>();
    tween.from = from;
    tween.to = to;
    return Setup(tween, def);
}

TweenScale& Pulse(GameObject& object, float from, float to, const TweenDef& def) {
    auto& tween = object.AddComponent<TweenScale>();
    // Also absolute: the object's present scale is not read. Depth stays at 1, so 1.1 gives {1.1,
    // 1.1, 1}.
    tween.from = {from, from, 1.0f};
    tween.to = {to, to, 1.0f};
    return Setup(tween, def);
}

} // namespace game::kit
