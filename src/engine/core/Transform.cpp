/*
 * Converts between local and world placement by walking the parent chain, and changes an object's
 * place in the tree. No world values are cached, so a change to a parent shows in its descendants
 * at the next query. Points go up the chain by scale, rotation and then offset, and come down by
 * the exact reverse; the world setters use that reverse to find local values. Reparenting works
 * together with Scene, which owns the roots and passes ownership across.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Turns x and y about the z axis and leaves z alone: (1, 0) by 90 degrees gives (0, 1). An angle
// of exactly 0 returns the point untouched and skips the trigonometry.
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * DEG_TO_RAD;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// An axis scaled to 0 cannot be undone; giving 0 keeps infinities and NaN from a zero division out
// of the placement.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

} // namespace

Transform* Transform::Parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

// For scale 2, rotation 90 and position (10, 0), the local point (1, 0) becomes (2, 0), then (0,
// 2), then (10, 2). Changing the order of the steps changes the result.
Vec3 Transform::TransformPoint(Vec3 p) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        p = {p.x * t->localScale_.x, p.y * t->localScale_.y, p.z * t->localScale_.z};
        p = Rotate(p, t->localRotation_) + t->localPosition_;
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    // Root first: undo the parents before this transform. Widgets ask this every frame, so
    // the recursion stands in for a list of the chain.
    if (const Transform* parent = Parent()) p = parent->InverseTransformPoint(p);
    // Undoes the example of TransformPoint: (10, 2) less the offset is (0, 2), turned back it is
    // (2, 0), and divided by the scale it is (1, 0).
    p = Rotate(p - localPosition_, -localRotation_);
    return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

// An object's own rotation and scale do not affect its own position, so the walk starts at the
// parent.
Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 p) {
    const Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(p) : p;
}

// The sum is not wrapped: 270 under a parent at 180 gives 450.
float Transform::Rotation() const {
    float r = 0.0f;
    for (const Transform* t = this; t; t = t->Parent()) r += t->localRotation_;
    return r;
}

// Under a parent turned by 90, asking for 30 stores -60.
void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    localRotation_ = degrees - (parent ? parent->Rotation() : 0.0f);
}

// Multiplies axis by axis and ignores rotation, so it is only approximate when a turned child sits
// under an unevenly scaled parent.
Vec3 Transform::LossyScale() const {
    Vec3 s = Vec3::One();
    for (const Transform* t = this; t; t = t->Parent())
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = *owner_;
    if (parent == Parent()) return;
    // Refuse cycles: a parent may not be one of our own descendants.
    for (Transform* t = parent; t; t = t->Parent())
        if (t == this) return;
    // World values must be read before the object is detached, as they depend on the old parents.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();

    Scene& from = self.GetScene();
    std::unique_ptr<GameObject> owned = from.DetachFromParent(self);
    ++self.structureRevision_;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        self.parent_ = &p;
        p.children_.push_back(std::move(owned));
    } else {
        self.parent_ = nullptr;
        from.AdoptRoot(std::move(owned));
    }
    // The new parent may belong to another scene or to a template, so the whole subtree is
    // updated. A part moved out of a template to the root becomes a live object.
    if (parent) Scene::MoveTree(self, parent->GetGameObject().GetScene(), parent->GetGameObject().isTemplate_);
    else Scene::MoveTree(self, from, false);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 3 under a parent scale of 2 is stored as 1.5.
        const Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    self.RefreshActive(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
}

int Transform::ChildCount() const { return owner_->ChildCount(); }

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= owner_->ChildCount()) return nullptr;
    return &owner_->Child(i).transform_;
}

// Takes the first match for each part and does not go back: with two children "A", a "B" under the
// second is not found by "A/B". An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : at->children_)
            if (child->Name() == part && !child->IsDestroying()) { next = child.get(); break; }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(&at->transform_);
}

// A root is counted among the scene's roots. An object missing from the list, such as a template
// root, also gives 0.
int Transform::SiblingIndex() const {
    const GameObject* parent = owner_->parent_;
    const auto& list = parent ? parent->children_ : owner_->GetScene().Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* parent = owner_->parent_;
    auto& list = parent ? parent->children_ : owner_->GetScene().roots_;
    const int from = SiblingIndex();
    // Index 0 can also mean "not found", so the slot is checked before anything is moved.
    if (list.empty() || from >= static_cast<int>(list.size()) || list[static_cast<size_t>(from)].get() != owner_) return;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // Clamped after the removal, so the index refers to the shortened list: moving A to 2 in A, B,
    // C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    GameObject* parent = owner_->parent_;
    const auto& list = parent ? parent->children_ : owner_->GetScene().Roots();
    // The full size is one past the last valid slot, and the clamp in SetSiblingIndex brings it
    // back to the end.
    SetSiblingIndex(static_cast<int>(list.size()));
}

} // namespace engine
