#pragma once
/// A group of widgets: its alpha multiplies everything below it, its depth sorts it among
/// the other panels, and it can clip its widgets to a rectangle (scroll views).

#include <vector>

#include "engine/core/ChainWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Panel settings; widgets belong to their nearest panel (on their object or above it).
class UIPanel : public Cloneable<UIPanel, Component> {
public:
    float alpha = 1.0f;   ///< multiplies the alpha of every widget below
    int depth = 0;        ///< panels with a higher depth draw and hit above lower ones
    bool clipping = false; ///< true: widgets below show only inside the clip rectangle
    Vec2 clipCenter{};    ///< clip rectangle centre, panel-local design pixels
    Vec2 clipSize{};      ///< clip rectangle size, design pixels
    Vec2 clipOffset{};    ///< scroll views move this against their own motion so the window stays put

    /// This panel's alpha times every panel and widget alpha above it.
    float FinalAlpha() const;
    /// The clip rectangle in design screen pixels (origin top left), intersected with the
    /// clip of every clipping panel above; false when nothing clips.
    bool ScreenClip(Rect& out) const;
    /// The centre of the clip window in root space.
    Vec2 ClipCenterInRoot() const;
    /// The nearest panel on `object` or above it, or nullptr.
    static UIPanel* Of(const GameObject& object);

private:
    /// The panels from this one up and the root, kept until the parent chain changes
    /// (every widget of the panel asks for the clip every frame).
    struct Links {
        ChainWatch watch;
        std::vector<const UIPanel*> panels; ///< this panel first
        std::vector<const float*> alphas;   ///< the panel and widget alphas above, nearest first
        const Transform* root = nullptr;
    };
    const Links& Linked() const;
    mutable Links links_;
};

/// Intersection of two rectangles (an empty rectangle when they do not overlap).
Rect IntersectRects(const Rect& a, const Rect& b);

} // namespace engine
