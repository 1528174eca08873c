#pragma once
/// What a component is told about a solid contact that began.

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point where two colliders touch.
struct ContactPoint2D {
    Vec2 point{};  ///< world position of the point
    Vec2 normal{}; ///< unit normal, pointing from the other collider toward this object's
    float separation = 0.0f; ///< negative when the shapes overlap, world units
};

/// A solid contact as seen from one of its two sides. Valid only during the call that
/// receives it.
class Collision2D {
public:
    /// A contact seen from `own`'s side.
    Collision2D(Collider2D& other, Collider2D& own, Vec2 relativeVelocity)
        : other_(&other), own_(&own), relativeVelocity_(relativeVelocity) {}

    /// The collider this object ran into.
    Collider2D& Collider() const { return *other_; }
    /// This object's collider that was touched.
    Collider2D& OwnCollider() const { return *own_; }
    /// The object of the other collider.
    GameObject& GetGameObject() const;
    /// The body of the other collider, or nullptr when it has none.
    Rigidbody2D* Rigidbody() const;
    /// The other side's velocity minus this side's, at the moment the contact began.
    Vec2 RelativeVelocity() const { return relativeVelocity_; }
    /// Number of contact points (0 to 2).
    int ContactCount() const { return count_; }
    /// The i-th contact point (0 <= i < ContactCount()).
    const ContactPoint2D& GetContact(int i) const { return points_[static_cast<size_t>(i)]; }
    /// Adds a contact point (the physics world fills these in).
    void AddContact(const ContactPoint2D& p) {
        if (count_ < static_cast<int>(points_.size())) points_[static_cast<size_t>(count_++)] = p;
    }

private:
    Collider2D* other_;
    Collider2D* own_;
    Vec2 relativeVelocity_;
    std::array<ContactPoint2D, 2> points_{};
    int count_ = 0;
};

} // namespace engine
