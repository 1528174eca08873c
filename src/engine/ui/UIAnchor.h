#pragma once
/// Keeps an object at an edge of the visible area: a taller window shows more height, so
/// a header anchored to the top stays at the top of the window, not of the design screen.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// The edge or corner an anchor follows.
enum class EAnchorSide { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Places its object every frame (or once) relative to the visible area. Do not anchor an
/// object that a position tween moves; anchor its parent instead.
class UIAnchor : public Cloneable<UIAnchor, Behaviour> {
public:
    EAnchorSide side = EAnchorSide::Top; ///< what to follow
    Vec2 pixelOffset{};                  ///< design pixels from that edge, y up
    bool runOnlyOnce = false;            ///< place once at start and then stop

    /// Places the object now.
    void Apply();
    /// Places at start.
    void Start() override { Apply(); }
    /// Follows window changes.
    void Update() override;

private:
    bool done_ = false;
};

} // namespace engine
