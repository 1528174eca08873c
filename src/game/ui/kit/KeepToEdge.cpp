/*
 * Works out how far an edge of the visible area lies from the design screen's edge and moves the
 * object by whatever changed since the last call. The shift already applied is remembered, so
 * repeated calls do not add up.
 */
#include "game/ui/kit/KeepToEdge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIRoot.h"

namespace game::kit {

using namespace engine;

Vec2 KeepToEdge::EdgeShift(EAnchorSide side) {
    // For a visible area from y -100 with height 1534 at scale 1, Top gives +100, Bottom -100 and
    // Center 0.
    const Rect v = UIRoot::VisibleRect();
    const Vec2 topLeft = UIRoot::ScreenToRoot({v.x, v.y});
    const Vec2 bottomRight = UIRoot::ScreenToRoot({v.x + v.w, v.y + v.h});
    const Vec2 designTopLeft = UIRoot::ScreenToRoot({0.0f, 0.0f});
    const Vec2 designBottomRight = UIRoot::ScreenToRoot({750.0f, 1334.0f});
    Vec2 shift{};
    switch (side) {
    case EAnchorSide::Top: case EAnchorSide::TopLeft: case EAnchorSide::TopRight:
        shift.y = topLeft.y - designTopLeft.y;
        break;
    case EAnchorSide::Bottom: case EAnchorSide::BottomLeft: case EAnchorSide::BottomRight:
        shift.y = bottomRight.y - designBottomRight.y;
        break;
    case EAnchorSide::Center:
        shift.y = (topLeft.y + bottomRight.y - designTopLeft.y - designBottomRight.y) * 0.5f;
        break;
    case EAnchorSide::Left: case EAnchorSide::Right: break;
    }
    // Corners match in both switches and so shift on both axes; Center never shifts sideways.
    switch (side) {
    case EAnchorSide::Left: case EAnchorSide::TopLeft: case EAnchorSide::BottomLeft:
        shift.x = topLeft.x - designTopLeft.x;
        break;
    case EAnchorSide::Right: case EAnchorSide::TopRight: case EAnchorSide::BottomRight:
        shift.x = bottomRight.x - designBottomRight.x;
        break;
    default: break;
    }
    return shift;
}

void KeepToEdge::Apply() {
    const Vec2 shift = EdgeShift(side);
    // Only the difference is applied: going from a shift of 100 to 130 moves the object by 30.
    const Vec3 d{shift.x - applied_.x, shift.y - applied_.y, 0.0f};
    if (d.x == 0.0f && d.y == 0.0f) return;
    applied_ = shift;
    Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + d);
    // Both ends move along, or a playing tween would pull the object back to its old place.
    for (TweenPosition* tween : GetGameObject().GetComponents<TweenPosition>()) {
        tween->from = tween->from + d;
        tween->to = tween->to + d;
    }
}

} // namespace game::kit
