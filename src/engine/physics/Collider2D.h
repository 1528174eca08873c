#pragma once
/// The shape a body touches with: circles and boxes derive from Collider2D.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionFilter2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class Transform;

/// Settings every collider has.
struct Collider2DDef {
    bool isTrigger = false;      ///< true: detects overlaps and never pushes
    Vec2 offset{};               ///< centre of the shape in the object's local space
    PhysicsMaterial2D material{}; ///< surface of solid contacts
    CollisionFilter2D filter{};   ///< layer and the layers it meets (default: meets everything)
};

/// Base of the collider components. A collider belongs to the nearest Rigidbody2D on its
/// object or above it; without one it is a fixed (static) collider that still follows its
/// object when game code moves it. Switching the component off (or deactivating the object)
/// removes the shape from the world; switching it on puts it back. The object's world scale
/// sizes the shape when it is built and whenever the scale or the collider's placement
/// under its body changes.
class Collider2D : public Component {
public:
    /// A collider with these settings.
    explicit Collider2D(const Collider2DDef& def);
    /// Copies the settings; the copy makes its own shape.
    Collider2D(const Collider2D& other);
    /// Removes the shape.
    ~Collider2D() override;

    /// Whether this is a trigger.
    bool IsTrigger() const { return def_.isTrigger; }
    /// Makes it a trigger or a solid collider; touching pairs restart.
    void SetTrigger(bool trigger);
    /// Centre of the shape in local space.
    Vec2 Offset() const { return def_.offset; }
    /// Moves the shape's centre in local space.
    void SetOffset(Vec2 offset);
    /// Surface material.
    const PhysicsMaterial2D& Material() const { return def_.material; }
    /// Changes the surface material (takes effect for new contacts).
    void SetMaterial(const PhysicsMaterial2D& material);
    /// Layer and the layers it meets.
    const CollisionFilter2D& Filter() const { return def_.filter; }
    /// Moves the collider to another layer or mask. Pairs it no longer meets stop touching
    /// at the next step; pairs it now meets begin as new contacts.
    void SetFilter(const CollisionFilter2D& filter);

    /// The body this collider belongs to, or nullptr for a fixed collider or when off.
    Rigidbody2D* AttachedRigidbody() const;
    /// True while the shape is in the world.
    bool IsInWorld() const { return fixture_ != nullptr; }
    /// Whether the world point lies inside the shape (false while not in the world).
    bool OverlapPoint(Vec2 world) const;
    /// World position of the shape's centre, from the transform.
    Vec2 WorldCenter() const;

    /// Puts the shape into the world.
    void OnEnable() override;
    /// Takes the shape out of the world.
    void OnDisable() override;

protected:
    /// Kinds of shape.
    enum class EShape { Circle, Box };
    /// A shape in the collider's own local space, before scale.
    struct ShapeDesc {
        EShape kind = EShape::Circle; ///< which shape
        float radius = 0.5f;          ///< circles
        Vec2 size{1.0f, 1.0f};        ///< boxes: full width and height
    };
    /// The subclass's shape.
    virtual ShapeDesc Shape() const = 0;
    /// Builds the shape again after a setting changed (only while in the world).
    void Rebuild();

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend class Rigidbody2D;
    // Placement of the shape in its body's frame, recomputed each step to spot changes.
    struct Placement {
        Vec2 center{};
        float angle = 0.0f; // degrees
        Vec2 scale{1.0f, 1.0f};
        bool operator==(const Placement&) const = default;
    };

    void Attach();
    void Detach();
    Rigidbody2D* FindBody() const;
    Placement ComputePlacement(const Transform& bodyTransform) const;
    const Transform& BodyTransform() const;
    void SyncOwnBody();
    bool HasListener();
    /// A fixed collider that meets no layer can touch nothing, so its body stays out of
    /// the broad phase (where every moving shape would otherwise find it as a neighbour
    /// each step); the point and circle queries test it by itself.
    bool QueryOnly() const { return ownBody_ && MeetsNothing(); }
    bool MeetsNothing() const { return def_.filter.category == 0 || def_.filter.mask == 0; }

    Collider2DDef def_;
    PhysicsWorld* world_ = nullptr; // set while registered (enabled on an active object)
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr; // the fixed body of a collider without a Rigidbody2D
    Rigidbody2D* body_ = nullptr; // valid while attached; the body detaches us before it goes
    std::uint32_t generation_ = 0; // changes at every build, so stale contacts can be told apart
    int slot_ = -1;
    Placement placed_{};
    Vec2 syncedPos_{};
    float syncedRot_ = 0.0f;
    size_t componentsSeen_ = 0; // listener cache, refreshed when the object's components change
    bool hasListener_ = false;
};

} // namespace engine
