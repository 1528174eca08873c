#pragma once
/// A round collider.

#include "engine/physics/Collider2D.h"

namespace engine {

/// How to set a circle up.
struct CircleCollider2DDef {
    float radius = 0.5f;     ///< radius in local units (scaled by the larger of the world x and y scales)
    Collider2DDef collider{}; ///< trigger, offset and material
};

/// A circle around the collider's offset.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    /// A circle with these settings.
    explicit CircleCollider2D(const CircleCollider2DDef& def = {});
    /// Radius in local units.
    float Radius() const { return radius_; }
    /// Changes the radius (values at or below zero are ignored with a warning).
    void SetRadius(float radius);

protected:
    /// The circle.
    ShapeDesc Shape() const override;

private:
    float radius_;
};

} // namespace engine
