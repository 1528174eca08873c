#pragma once
// Physics-internal helpers shared by the physics sources; the one header that includes
// Box2D, and it is not for use outside engine/physics.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics/CollisionFilter2D.h"

namespace engine::physics {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline float ToRadians(float degrees) { return degrees * DEG_TO_RAD; }
inline float ToDegrees(float radians) { return radians / DEG_TO_RAD; }
inline b2Filter ToB2Filter(const CollisionFilter2D& f) {
    b2Filter out;
    out.categoryBits = f.category;
    out.maskBits = f.mask;
    return out;
}
inline Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = ToRadians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

} // namespace engine::physics
