#pragma once
/// Position, rotation and scale of a GameObject, local to its parent.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// The placement of one object. Rotation is about z, in degrees; the world placement is
/// composed from the parents' on demand (the trees are shallow).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    /// The object this transform belongs to.
    GameObject& GetGameObject() const { return *owner_; }

    /// Position relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    /// Rotation about z relative to the parent, degrees.
    float LocalRotation() const { return localRotation_; }
    /// Sets the rotation about z relative to the parent, degrees.
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    /// Scale relative to the parent.
    Vec3 LocalScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    /// World position.
    Vec3 Position() const;
    /// Moves the object so its world position is `p`.
    void SetPosition(Vec3 p);
    /// World rotation about z, degrees.
    float Rotation() const;
    /// Turns the object so its world rotation is `degrees`.
    void SetRotation(float degrees);
    /// World scale (product of the scales up the tree).
    Vec3 LossyScale() const;
    /// World position, rotation and scale together.
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    /// Position(), Rotation() and LossyScale() in one walk up the tree (the same numbers).
    Pose WorldPose() const;
    /// Moves by `delta` in world space.
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    /// A local point of this object in world space.
    Vec3 TransformPoint(Vec3 local) const;
    /// A world point in this object's local space.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The parent's transform, or nullptr for a root.
    Transform* Parent() const;
    /// Moves under `parent` (nullptr: to the root); keeps the world placement when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of children.
    int ChildCount() const;
    /// The i-th child (in order), or nullptr when out of range.
    Transform* GetChild(int i) const;
    /// A descendant by relative path ("Canvas/Text-Hp"), active or not; nullptr if absent.
    Transform* Find(std::string_view path) const;
    /// Position among the parent's children.
    int SiblingIndex() const;
    /// Moves to position `i` among the siblings.
    void SetSiblingIndex(int i);
    /// Moves to the end of the siblings (drawn on top in the widget tree).
    void SetAsLastSibling();
    /// Moves to the start of the siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_ = Vec3::One();
};

} // namespace engine
