#pragma once
/// Base of every widget: a rectangle with a depth, a colour and a pivot, drawn in screen
/// space over the world.

#include <vector>

#include "engine/core/ChainWatch.h"
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

class UIPanel;

/// A widget. Its transform's position is the pivot point of its rectangle, in root space
/// (design pixels, centre origin, y up).
class UIWidget : public Renderable {
public:
    int depth = 0;            ///< order within its panel; higher draws and hits on top
    Color color{};            ///< tint; alpha also fades the widgets below this one
    float width = 100.0f;     ///< design pixels
    float height = 100.0f;    ///< design pixels
    Vec2 pivot{0.5f, 0.5f};   ///< where the transform sits in the rectangle (0, 0 bottom left)
    bool raycastTarget = false; ///< true: catches presses even without an input component (blockers)
    bool coversWindow = false;  ///< a plain dim: when it spans the phone's screen, drawn stretched over the whole window

    /// Sets width and height.
    void SetDimensions(float w, float h) { width = w; height = h; }
    /// The rectangle in root space: x, y of the bottom-left corner, with the object's scale.
    Rect RootRect() const;
    /// The rectangle in design screen pixels, origin top left.
    Rect ScreenRect() const;
    /// Colour alpha times every panel and widget alpha above.
    float FinalAlpha() const;
    /// The widget's panel (nearest above or on its object), or nullptr.
    UIPanel* Panel() const;
    /// Depth of the widget's panel (0 without one).
    int PanelDepth() const;
    /// The draw order: panel depth first, then widget depth.
    int DrawOrder() const;
    /// True when `designPoint` (screen pixels) lies in the rectangle and inside the clip.
    bool HitTest(Vec2 designPoint) const;

    /// Adds the widget's items (nothing when fully transparent).
    void Submit(DrawList& list) final;
    /// Sizes the widget as drawing into `target` would (labels measure their text).
    void Layout(const DrawTarget& target) final { Prepare(target); }
    /// Fades the widget.
    void SetAnimatedAlpha(float alpha) override { color.a = alpha; }

protected:
    UIWidget() = default;
    UIWidget(const UIWidget&) = default;
    /// Adds the widget's items; `base` holds the place, size, order, tint and clip.
    virtual void Build(DrawList& list, const DrawItem& base) = 0;
    /// Called before the rectangle is measured for drawing into `target` (labels size
    /// themselves here).
    virtual void Prepare(const DrawTarget& /*target*/) {}

private:
    /// What the widget finds above it. Every frame draws and hit-tests each widget, so this
    /// is looked up once and kept until an object on the parent chain changes.
    struct Links {
        ChainWatch watch;
        UIPanel* panel = nullptr;
        const Transform* root = nullptr;
        std::vector<const float*> alphas; ///< the panel and widget alphas above, nearest first
    };
    const Links& Linked() const;
    static void CoverWindow(DrawItem& item);
    mutable Links links_;
};

} // namespace engine
