/*
 * Converts positions, scales and rotations between a transform's own space, the space of the
 * UIRoot above it and the design screen. Each conversion goes through world space, then undoes the
 * root's transform; with no root above, the world values stand unchanged. All of it is static and
 * keeps no state, so each call looks the root up again unless the caller passes it in.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/os/ScreenMapping.h"

namespace engine {
namespace {
const Transform* RootOf(const Transform& t) { return UIRoot::RootTransformOf(t); }
} // namespace

const Transform* UIRoot::RootTransformOf(const Transform& t) {
    const UIRoot* root = t.GetGameObject().GetComponentInParent<UIRoot>();
    return root ? &root->GetTransform() : nullptr;
}

UIPlacement UIRoot::PlacementOf(const Transform& t) { return PlacementIn(t, RootOf(t)); }

UIPlacement UIRoot::PlacementIn(const Transform& t, const Transform* root) {
    const Vec3 world = t.Position();
    const Vec3 s = t.LossyScale();
    if (!root) return {world.XY(), s.XY(), t.Rotation()};
    const Vec3 r = root->LossyScale();
    // An axis on which the root's scale is 0 keeps its world scale, which avoids dividing by zero.
    // A world scale of 0.02 under a root scale of 0.01 gives 2.
    return {root->InverseTransformPoint(world).XY(),
            {r.x != 0.0f ? s.x / r.x : s.x, r.y != 0.0f ? s.y / r.y : s.y},
            t.Rotation() - root->Rotation()};
}

Vec2 UIRoot::ToRoot(const Transform& t, Vec3 local) {
    const Vec3 world = t.TransformPoint(local);
    const Transform* root = RootOf(t);
    return root ? root->InverseTransformPoint(world).XY() : world.XY();
}

Vec2 UIRoot::ScaleInRoot(const Transform& t) {
    const Vec3 s = t.LossyScale();
    const Transform* root = RootOf(t);
    if (!root) return s.XY();
    const Vec3 r = root->LossyScale();
    return {r.x != 0.0f ? s.x / r.x : s.x, r.y != 0.0f ? s.y / r.y : s.y};
}

float UIRoot::RotationInRoot(const Transform& t) {
    const Transform* root = RootOf(t);
    return root ? t.Rotation() - root->Rotation() : t.Rotation();
}

void UIRoot::SetRootPosition(Transform& t, Vec2 rootPoint) {
    const Transform* root = RootOf(t);
    // Read before the move, since a root-space point carries no depth of its own.
    const float z = t.Position().z;
    Vec3 world = root ? root->TransformPoint(Vec3(rootPoint)) : Vec3(rootPoint);
    world.z = z;
    t.SetPosition(world);
}

// The y axis flips: on the 750 × 1334 screen, root (0, 667) becomes (375, 0).
Vec2 UIRoot::RootToScreen(Vec2 p) { return {DESIGN_WIDTH * 0.5f + p.x, DESIGN_HEIGHT * 0.5f - p.y}; }
Vec2 UIRoot::ScreenToRoot(Vec2 p) { return {p.x - DESIGN_WIDTH * 0.5f, DESIGN_HEIGHT * 0.5f - p.y}; }

Rect UIRoot::VisibleRect() {
    Engine* e = Engine::TryCurrent();
    if (!e) return {0.0f, 0.0f, DESIGN_WIDTH, DESIGN_HEIGHT};
    const InputState& in = e->GetInput();
    const ScreenMapping m = ScreenMapping::ForWindow(static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight));
    // The window's two opposite corners, mapped into design pixels, span the visible rectangle.
    const Vec2 a = m.ToDesign({0.0f, 0.0f});
    const Vec2 b = m.ToDesign({m.windowWidth, m.windowHeight});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

} // namespace engine
