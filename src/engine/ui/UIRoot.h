#pragma once
/// The root of the widget tree ("UI Root"). Widget transforms below it are in design
/// pixels, y up, with the origin at the centre of the design screen: (0, 667) is the top
/// edge of the 750 × 1334 screen.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Where a transform sits in root space.
struct UIPlacement {
    Vec2 position{};              ///< root-space position of the transform
    Vec2 scale{1.0f, 1.0f};       ///< scale relative to the root
    float rotation = 0.0f;        ///< degrees counter-clockwise relative to the root
};

/// Marks the widget tree's root and converts between its space and the screen.
class UIRoot : public Cloneable<UIRoot, Component> {
public:
    /// Position, scale and rotation of `t` in root space, with one look-up of the root.
    static UIPlacement PlacementOf(const Transform& t);
    /// Like PlacementOf, with the root's transform already known (nullptr: no root).
    static UIPlacement PlacementIn(const Transform& t, const Transform* root);
    /// The transform of `t`'s root, or nullptr outside any root.
    static const Transform* RootTransformOf(const Transform& t);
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
