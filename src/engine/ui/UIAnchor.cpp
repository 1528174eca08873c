/*
 * Works in root coordinates: the corners of the visible screen rectangle are converted first, the
 * target point is built from them, and UIRoot writes it back to the transform.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {

void UIAnchor::Apply() {
    done_ = true;
    const Rect v = UIRoot::VisibleRect();
    const Vec2 topLeft = UIRoot::ScreenToRoot({v.x, v.y});
    const Vec2 bottomRight = UIRoot::ScreenToRoot({v.x + v.w, v.y + v.h});
    const Vec2 mid = (topLeft + bottomRight) * 0.5f;
    // Starting from the current position keeps the axis that a plain edge does not set: Top
    // changes y and leaves x.
    Vec2 p = UIRoot::ToRoot(GetTransform());
    const bool top = side == EAnchorSide::Top || side == EAnchorSide::TopLeft || side == EAnchorSide::TopRight;
    const bool bottom = side == EAnchorSide::Bottom || side == EAnchorSide::BottomLeft || side == EAnchorSide::BottomRight;
    const bool left = side == EAnchorSide::Left || side == EAnchorSide::TopLeft || side == EAnchorSide::BottomLeft;
    const bool right = side == EAnchorSide::Right || side == EAnchorSide::TopRight || side == EAnchorSide::BottomRight;
    if (top) p.y = topLeft.y + pixelOffset.y;
    if (bottom) p.y = bottomRight.y + pixelOffset.y;
    if (left) p.x = topLeft.x + pixelOffset.x;
    if (right) p.x = bottomRight.x + pixelOffset.x;
    if (side == EAnchorSide::Center) p = mid + pixelOffset;
    UIRoot::SetRootPosition(GetTransform(), p);
}

void UIAnchor::Update() {
    // Any earlier Apply, the one from Start included, sets done_, so turning runOnlyOnce on later
    // stops the updates at once.
    if (runOnlyOnce && done_) return;
    Apply();
}

} // namespace engine
