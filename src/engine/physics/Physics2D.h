#pragma once
/// Static facade over the current physics world, for game code.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

/// World-wide physics settings and queries. Every call is harmless without a world:
/// queries find nothing and steps do nothing.
class Physics2D {
public:
    /// World gravity (zero without a world).
    static Vec2 Gravity();
    /// Sets the world gravity.
    static void SetGravity(Vec2 gravity);
    /// Whether the world steps by itself each frame.
    static bool AutoSimulation();
    /// Switches automatic stepping on or off.
    static void SetAutoSimulation(bool on);
    /// Steps the world by `seconds` now; true when it stepped.
    static bool Simulate(float seconds);
    /// The topmost collider at a world point, or nullptr (see PhysicsWorld::OverlapPoint).
    static Collider2D* OverlapPoint(Vec2 world);
    /// Every collider at a world point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    /// The topmost collider touching a circle, or nullptr.
    static Collider2D* OverlapCircle(Vec2 center, float radius);
    /// Every collider touching a circle, topmost first.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
};

} // namespace engine
