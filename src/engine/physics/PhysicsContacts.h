#pragma once
// Physics-internal: the Box2D world with its contact bookkeeping, owned by PhysicsWorld.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;

namespace physics {

/// A contact that began during a step, waiting to be delivered after it.
struct PendingContact {
    Ref<Collider2D> a, b;
    std::uint32_t generationA = 0, generationB = 0; // the shapes that touched
    bool trigger = false;
    Vec2 relativeVelocity{}; // b's velocity minus a's at the first point
    Vec2 normal{};           // from a toward b
    int pointCount = 0;
    Vec2 points[2]{};
    float separations[2]{};
};

/// Two touching colliders of non-dynamic bodies, keyed by their shapes' generations.
struct NonDynamicPair {
    std::uint64_t key = 0;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
};

} // namespace physics

struct PhysicsWorld::Impl final : b2ContactListener {
    explicit Impl(Vec2 gravity) : world(physics::ToB2(gravity)) { world.SetContactListener(this); }

    /// Box2D reports a contact that began; it is only recorded here.
    void BeginContact(b2Contact* contact) override;
    /// Box2D never pairs two non-dynamic bodies; find such trigger overlaps ourselves.
    void FindNonDynamicPairs(const std::vector<Collider2D*>& colliders);
    /// Hands the recorded contacts to the listeners.
    void Deliver();

    b2World world;
    std::vector<physics::PendingContact> pending;
    std::vector<physics::PendingContact> outbox;
    std::vector<physics::NonDynamicPair> pairsNow;
    std::vector<physics::NonDynamicPair> pairsBefore;
    bool stepping = false;
    bool delivering = false;
};

} // namespace engine
