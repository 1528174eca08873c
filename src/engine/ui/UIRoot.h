#pragma once
/// The root of the widget tree ("UI Root"). Widget transforms below it are in design
/// pixels, y up, with the origin at the centre of the design screen: (0, 667) is the top
/// edge of the 750 × 1334 screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Marks the widget tree's root and converts between its space and the screen.
class UIRoot : public Cloneable<UIRoot, Component> {
public:
    /// A point of `t`'s local space in root space (design pixels, centre origin, y up).
    /// Objects outside any root treat the world origin as the root.
    static Vec2 ToRoot(const Transform& t, Vec3 local = {});
    /// Scale of `t` relative to its root.
    static Vec2 ScaleInRoot(const Transform& t);
    /// Rotation of `t` relative to its root, degrees counter-clockwise.
    static float RotationInRoot(const Transform& t);
    /// Moves `t` so that its root-space position is `rootPoint` (z kept).
    static void SetRootPosition(Transform& t, Vec2 rootPoint);
    /// Root space → design screen pixels (origin top left, y down).
    static Vec2 RootToScreen(Vec2 p);
    /// Design screen pixels → root space.
    static Vec2 ScreenToRoot(Vec2 p);
    /// The part of the design plane the window shows, in design screen pixels: the full
    /// width always, more height on a taller window (origin top left).
    static Rect VisibleRect();
};

} // namespace engine
