/*
 * Keeps one Box2D fixture in step with a component's settings and its object's transform. Enabling
 * registers the collider with the current physics world and then attaches it: the nearest body on
 * the object or above it receives the fixture, or a static body is created for it alone. Detaching
 * undoes this and must happen while the world pointer is still set. Settings baked into the
 * fixture are changed by detaching and attaching again, while friction, restitution and filter are
 * written to the live fixture.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
using namespace physics;

namespace {
// Box2D needs shapes with some extent (a zero-area box breaks its mass computation).
constexpr float MIN_EXTENT = 0.001f;
} // namespace

GameObject& Collision2D::GetGameObject() const { return other_->GetGameObject(); }
Rigidbody2D* Collision2D::Rigidbody() const { return other_->AttachedRigidbody(); }

Collider2D::Collider2D(const Collider2DDef& def) : def_(def) {}

// Only the settings are copied. The world, fixture and body pointers start out null, so two
// colliders never share or destroy the same fixture.
Collider2D::Collider2D(const Collider2D& other) : Component(other), def_(other.def_) {}

Collider2D::~Collider2D() {
    if (!world_) return;
    // Detach comes before Remove because it reaches the Box2D world through world_ to destroy the
    // collider's own body.
    Detach();
    world_->Remove(*this);
}

void Collider2D::OnEnable() {
    if (world_) return;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        Log::Warning("physics: no physics world; the collider of '", GetGameObject().Name(), "' is not simulated");
        return;
    }
    // Registration comes first, since Attach does nothing while world_ is null.
    world->Add(*this);
    Attach();
}

void Collider2D::OnDisable() {
    if (!world_) return;
    Detach();
    world_->Remove(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == def_.isTrigger) return;
    def_.isTrigger = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == def_.offset) return;
    def_.offset = offset;
    Rebuild();
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    def_.material = material;
    if (!fixture_) return;
    fixture_->SetFriction(material.friction);
    fixture_->SetRestitution(material.bounciness);
}

void Collider2D::SetFilter(const CollisionFilter2D& filter) {
    if (filter == def_.filter) return;
    def_.filter = filter;
    if (fixture_) fixture_->SetFilterData(ToB2Filter(filter));
    // The body's enabled flag must be the opposite of QueryOnly(), so equal values mean it is out
    // of date. With the mask changed to 0, QueryOnly() is true while the body is still enabled,
    // and the body is switched off.
    if (ownBody_ && ownBody_->IsEnabled() == QueryOnly()) ownBody_->SetEnabled(!QueryOnly());
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return fixture_ ? body_ : nullptr; }

bool Collider2D::OverlapPoint(Vec2 world) const { return fixture_ && fixture_->TestPoint(ToB2(world)); }

Vec2 Collider2D::WorldCenter() const { return GetTransform().TransformPoint(def_.offset).XY(); }

void Collider2D::Rebuild() {
    if (!world_) return;
    Detach();
    Attach();
}

Rigidbody2D* Collider2D::FindBody() const {
    // A Rigidbody2D that has no Box2D body at the moment is passed over, and the search goes on
    // with the parent.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body_) return rb;
    return nullptr;
}

const Transform& Collider2D::BodyTransform() const { return body_ ? body_->GetTransform() : GetTransform(); }

// Composes the local placements from this object up to the body's object from the
// objects' own fields only, so the same hierarchy always gives bit-identical numbers and
// the per-step comparison never mistakes the body's motion for a change.
Collider2D::Placement Collider2D::ComputePlacement(const Transform& bodyTransform) const {
    Vec2 p = def_.offset;
    Vec2 scale{1.0f, 1.0f};
    float angle = 0.0f;
    const Transform* t = &GetTransform();
    // For a collider without a Rigidbody2D, bodyTransform is its own transform, so the loop runs
    // zero times and the angle stays 0; the static body carries position and rotation itself.
    for (; t && t != &bodyTransform; t = t->Parent()) {
        const Vec3 s = t->LocalScale();
        p = {p.x * s.x, p.y * s.y};
        scale = {scale.x * s.x, scale.y * s.y};
        p = Rotate(p, t->LocalRotation()) + t->LocalPosition().XY();
        angle += t->LocalRotation();
    }
    if (t) {
        // The body's frame has no scale, so its world scale is applied here. Offset (1, 0) on a
        // child with scale 2, no rotation and position (3, 0) gives (5, 0); a body scale of 2
        // makes it (10, 0).
        const Vec3 s = bodyTransform.LossyScale();
        p = {p.x * s.x, p.y * s.y};
        scale = {scale.x * s.x, scale.y * s.y};
    }
    return {p, angle, scale};
}

void Collider2D::Attach() {
    if (!world_ || fixture_) return;
    b2World& world = world_->B2();
    Rigidbody2D* rb = FindBody();
    b2Body* target = nullptr;
    if (rb) {
        target = rb->body_;
    } else {
        const Transform& t = GetTransform();
        syncedPos_ = t.Position().XY();
        syncedRot_ = t.Rotation();
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = ToB2(syncedPos_);
        bd.angle = ToRadians(syncedRot_);
        // QueryOnly() cannot be asked here, because it needs ownBody_, which is still null.
        bd.enabled = !MeetsNothing();
        ownBody_ = world.CreateBody(&bd);
        target = ownBody_;
    }
    // Must be set before the next line, as BodyTransform() picks its transform from body_.
    body_ = rb;
    placed_ = ComputePlacement(BodyTransform());

    b2FixtureDef fd;
    fd.friction = def_.material.friction;
    fd.restitution = def_.material.bounciness;
    // Box2D treats touches slower than 1 unit per second as not bouncing at all, which lets
    // a body at rest settle. A full bounce must give back every speed, or a ball drifting
    // slowly into a wall stays pressed against it for good.
    if (def_.material.bounciness >= 1.0f) fd.restitutionThreshold = 0.0f;
    fd.density = 1.0f;
    fd.isSensor = def_.isTrigger;
    fd.filter = ToB2Filter(def_.filter);
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);

    const ShapeDesc shape = Shape();
    // Mirrored objects have negative scales, but extents must be positive. A radius of 0.5 under
    // scale (2, -3) becomes 1.5.
    const float sx = std::fabs(placed_.scale.x), sy = std::fabs(placed_.scale.y);
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.kind == EShape::Circle) {
        circle.m_p = ToB2(placed_.center);
        circle.m_radius = std::max(shape.radius * std::max(sx, sy), MIN_EXTENT);
        fd.shape = &circle;
    } else {
        // SetAsBox takes half extents: a width of 2 under scale 3 passes 3.
        box.SetAsBox(std::max(shape.size.x * sx * 0.5f, MIN_EXTENT), std::max(shape.size.y * sy * 0.5f, MIN_EXTENT),
                     ToB2(placed_.center), ToRadians(placed_.angle));
        fd.shape = &box;
    }
    fixture_ = target->CreateFixture(&fd);
    generation_ = world_->NextGeneration();
    // The body's mass is worked out again now that its set of fixtures has changed; Detach does
    // the same after removing one.
    if (rb) rb->ApplyMass();
}

void Collider2D::Detach() {
    if (!fixture_) return;
    if (ownBody_) {
        // Destroying a Box2D body also destroys its fixtures, so fixture_ needs no call of its own
        // here.
        world_->B2().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else {
        fixture_->GetBody()->DestroyFixture(fixture_);
        if (body_) body_->ApplyMass();
    }
    fixture_ = nullptr;
    body_ = nullptr;
}

// Needs ownBody_ to exist. An unmoved object returns early, which spares Box2D the broad-phase
// update that SetTransform brings.
void Collider2D::SyncOwnBody() {
    const Transform& t = GetTransform();
    const Vec2 p = t.Position().XY();
    const float r = t.Rotation();
    if (p == syncedPos_ && r == syncedRot_) return;
    ownBody_->SetTransform(ToB2(p), ToRadians(r));
    syncedPos_ = p;
    syncedRot_ = r;
}

// Scanning every component each step would cost a cast per component per collider, so
// the answer is kept until the object's component count changes.
bool Collider2D::HasListener() {
    const auto& components = GetGameObject().Components();
    // componentsSeen_ starts at 0 and the object holds at least this collider, so the first call
    // always scans.
    if (components.size() != componentsSeen_) {
        componentsSeen_ = components.size();
        hasListener_ = std::any_of(components.begin(), components.end(),
                                   [](const auto& c) { return dynamic_cast<ContactListener2D*>(c.get()) != nullptr; });
    }
    return hasListener_;
}

} // namespace engine
