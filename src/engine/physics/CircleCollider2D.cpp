/*
 * Keeps a circle's radius positive and describes it to the collider base, which builds the shape.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Log.h"

namespace engine {

CircleCollider2D::CircleCollider2D(const CircleCollider2DDef& def)
    : Cloneable(def.collider), radius_(def.radius > 0.0f ? def.radius : 0.5f) {
    if (!(def.radius > 0.0f)) Log::Warning("physics: circle radius ", def.radius, " is not positive; using 0.5");
}

void CircleCollider2D::SetRadius(float radius) {
    // Written as a negated test so that NaN is refused too; `radius <= 0` would let it through.
    if (!(radius > 0.0f)) {
        Log::Warning("physics: circle radius ", radius, " is not positive; kept ", radius_);
        return;
    }
    if (radius == radius_) return;
    radius_ = radius;
    Rebuild();
}

Collider2D::ShapeDesc CircleCollider2D::Shape() const { return {.kind = EShape::Circle, .radius = radius_}; }

} // namespace engine
