#pragma once
/// Surface properties of a collider.

namespace engine {

/// How a collider's surface behaves in solid contacts. When two surfaces meet, the
/// bouncier one decides the bounce and the frictions combine as their geometric mean.
struct PhysicsMaterial2D {
    float friction = 0.4f;   ///< 0 slides freely; larger values grip
    float bounciness = 0.0f; ///< 0 stops dead, 1 keeps the full speed of approach however slow; below 1 a touch slower than 1 unit a second does not bounce
};

} // namespace engine
