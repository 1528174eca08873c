#pragma once
/// A body the physics world moves: it carries the colliders on its object and on the
/// children below it that have no body of their own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

/// How a body takes part in the simulation.
enum class ERigidbodyType2D {
    Dynamic,   ///< moved by gravity, velocity and contacts
    Kinematic, ///< moved only by its velocity or by game code; pushes dynamic bodies
    Static,    ///< never moves by itself
};

/// How to set a body up.
struct Rigidbody2DDef {
    ERigidbodyType2D bodyType = ERigidbodyType2D::Dynamic; ///< kind of body
    bool simulated = true;      ///< false: the body is left out of the simulation entirely
    float gravityScale = 1.0f;  ///< multiplier of the world's gravity (dynamic bodies)
    float mass = 1.0f;          ///< mass of a dynamic body, whatever its colliders' sizes
    float linearDrag = 0.0f;    ///< slows linear motion, per second
    float angularDrag = 0.05f;  ///< slows spin, per second
    bool fixedRotation = false; ///< true: contacts never turn the body
    bool continuous = false;    ///< true: swept against dynamic bodies too (fast, small bodies)
    Vec2 velocity{};            ///< initial velocity, world units per second
    float angularVelocity = 0.0f; ///< initial spin, degrees per second, counter-clockwise
};

/// The body of a GameObject. It takes its placement from the object's world transform when
/// it is switched on and whenever game code moves the object, and writes the simulated
/// placement back after every step. A copy made from a template gets a body of its own
/// when it is set up. Scale changes of the object are not simulated, only placement.
class Rigidbody2D : public Cloneable<Rigidbody2D, Component> {
public:
    /// A body with these settings.
    explicit Rigidbody2D(const Rigidbody2DDef& def = {});
    /// Copies the settings and the current motion; the copy makes its own body.
    Rigidbody2D(const Rigidbody2D& other);
    /// Releases the body.
    ~Rigidbody2D() override;

    /// Kind of body.
    ERigidbodyType2D BodyType() const { return def_.bodyType; }
    /// Changes the kind; contacts restart, so touching pairs report a new beginning.
    void SetBodyType(ERigidbodyType2D type);
    /// Whether the body takes part in the simulation.
    bool IsSimulated() const { return def_.simulated; }
    /// Takes the body out of the simulation (no motion, no contacts) or puts it back; its
    /// velocity is kept meanwhile.
    void SetSimulated(bool simulated);

    /// Linear velocity, world units per second.
    Vec2 Velocity() const;
    /// Sets the linear velocity (wakes the body).
    void SetVelocity(Vec2 velocity);
    /// Spin, degrees per second, counter-clockwise.
    float AngularVelocity() const;
    /// Sets the spin, degrees per second.
    void SetAngularVelocity(float degreesPerSecond);
    /// Gravity multiplier.
    float GravityScale() const { return def_.gravityScale; }
    /// Sets the gravity multiplier.
    void SetGravityScale(float scale);
    /// Mass of the body.
    float Mass() const { return def_.mass; }
    /// Sets the mass (values at or below zero are ignored with a warning).
    void SetMass(float mass);
    /// Whether contacts may turn the body.
    bool IsFixedRotation() const { return def_.fixedRotation; }
    /// Locks or unlocks the rotation.
    void SetFixedRotation(bool fixed);

    /// Pushes the body with a force (newtons, applied at its centre of mass) over the next step.
    void AddForce(Vec2 force);
    /// Changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);
    /// World position of the body (from the simulation when it has one).
    Vec2 Position() const;
    /// World rotation, degrees.
    float Rotation() const;
    /// False while the simulation lets the body rest.
    bool IsAwake() const;
    /// Makes a resting body move again.
    void WakeUp();

    /// Creates the body at the object's placement and takes over the colliders below.
    void OnEnable() override;
    /// Hands the colliders to the next body above (or to themselves) and releases the body.
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void AdoptColliders();
    void SyncFromTransform();
    void WriteToTransform();

    Rigidbody2DDef def_;
    PhysicsWorld* world_ = nullptr; // set while registered (enabled on an active object)
    b2Body* body_ = nullptr;
    int slot_ = -1;          // place in the world's body list
    Vec2 syncedPos_{};       // transform placement last read or written
    float syncedRot_ = 0.0f;
};

} // namespace engine
