/*
 * Keeps a box's size positive and describes it to the collider base, which builds the shape.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// Both comparisons are false for NaN, so a NaN component is refused like zero.
bool Usable(Vec2 s) { return s.x > 0.0f && s.y > 0.0f; }
} // namespace

BoxCollider2D::BoxCollider2D(const BoxCollider2DDef& def)
    : Cloneable(def.collider), size_(Usable(def.size) ? def.size : Vec2{1.0f, 1.0f}) {
    if (!Usable(def.size)) Log::Warning("physics: box size ", def.size.x, " x ", def.size.y, " is not positive; using 1 x 1");
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (!Usable(size)) {
        Log::Warning("physics: box size ", size.x, " x ", size.y, " is not positive; kept ", size_.x, " x ", size_.y);
        return;
    }
    // Rebuilding replaces the fixture, so an unchanged size leaves it alone.
    if (size == size_) return;
    size_ = size;
    Rebuild();
}

Collider2D::ShapeDesc BoxCollider2D::Shape() const { return {.kind = EShape::Box, .size = size_}; }

} // namespace engine
