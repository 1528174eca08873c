#pragma once
/// The 2D physics world: one per app, stepping the bodies of every scene.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

/// How to start the world.
struct PhysicsWorldDef {
    Vec2 gravity{0.0f, -9.81f};  ///< world units per second squared
    bool autoSimulation = true;  ///< step by itself in the physics phase of each frame
    int velocityIterations = 8;  ///< solver effort for velocities
    int positionIterations = 3;  ///< solver effort for overlap correction
    int maxStepsPerFrame = 8;    ///< cap on automatic steps in one frame, so a stall never snowballs
};

/// The world every Rigidbody2D and Collider2D lives in. The app creates it and registers it
/// as an engine service; the current one is reached through PhysicsWorld::Current() or the
/// Physics2D facade. While automatic simulation is on, the physics phase of each frame
/// steps by Time::FixedDeltaTime() for every fixed step of game time that has passed
/// (so a time scale of 0 advances nothing). Simulate steps by hand at any time.
/// Each step: placements moved by game code go to the bodies, the world steps, bodies
/// write their placements back, then contact notifications are delivered
/// (see ContactListener2D.h).
class PhysicsWorld final : public EngineSystem {
public:
    /// Makes this the current world.
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    /// Frees every body; components that still point here forget their shapes.
    ~PhysicsWorld() override;

    /// The current world, or nullptr.
    static PhysicsWorld* Current();

    /// World gravity.
    Vec2 Gravity() const;
    /// Sets the world gravity.
    void SetGravity(Vec2 gravity);
    /// Whether the physics phase steps by itself.
    bool AutoSimulation() const { return autoSimulation_; }
    /// Switches automatic stepping on or off.
    void SetAutoSimulation(bool on);
    /// One step of `seconds` now; false (nothing happens) for a non-positive time or when
    /// called from inside a step or a contact handler.
    bool Simulate(float seconds);
    /// Steps taken so far (automatic and by hand), for diagnostics.
    long long StepCount() const { return stepCount_; }

    /// The collider at a world point: among several, the one whose object has the lowest
    /// z, then the one built first. Triggers count; colliders out of the simulation do not.
    Collider2D* OverlapPoint(Vec2 world);
    /// Every collider at a world point, in the order OverlapPoint ranks them.
    void OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out);
    /// Every collider touching a circle, ranked like OverlapPoint.
    void OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out);

    /// Steps automatically when that is on.
    void OnPhysics(float gameDeltaTime) override;
    /// Drops the time owed to the scene going away.
    void OnSceneUnload(Scene& scene) override;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;

    b2World& B2();
    bool Locked() const;
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    std::uint32_t NextGeneration() { return ++generation_; }
    std::vector<Collider2D*>& Scratch() { return scratch_; }
    void Step(float seconds);
    static void Rank(std::vector<Collider2D*>& found);

    std::unique_ptr<Impl> impl_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> scratch_;
    PhysicsWorldDef def_;
    bool autoSimulation_ = true;
    float accumulator_ = 0.0f;
    long long stepCount_ = 0;
    std::uint32_t generation_ = 0;
    PhysicsWorld* previous_ = nullptr;
};

} // namespace engine
