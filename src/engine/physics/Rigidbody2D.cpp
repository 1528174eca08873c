/*
 * Drives one Box2D body from the component's settings and keeps it matched with the object's world
 * transform. The stored settings answer for the body while none exists, so setters write them
 * first and then the live body, if there is one. Enabling registers with the world, builds the
 * body and takes over colliders below; disabling saves the motion and undoes this in reverse.
 * Around each world step, SyncFromTransform pushes outside moves into the body and
 * WriteToTransform brings the result back, both comparing or updating the remembered placement so
 * that the body's own motion is not mistaken for a move.
 */
#include "engine/physics/Rigidbody2D.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
using namespace physics;

namespace {

// Dynamic shares the final return, so a value outside the enum also gives a dynamic body.
b2BodyType BodyTypeToB2(ERigidbodyType2D t) {
    switch (t) {
    case ERigidbodyType2D::Kinematic: return b2_kinematicBody;
    case ERigidbodyType2D::Static: return b2_staticBody;
    case ERigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

} // namespace

Rigidbody2D::Rigidbody2D(const Rigidbody2DDef& def) : def_(def) {
    // The negated comparison also catches NaN. AddImpulse divides by this mass, so it has to stay
    // positive.
    if (!(def_.mass > 0.0f)) {
        Log::Warning("physics: body mass ", def_.mass, " is not positive; using 1");
        def_.mass = 1.0f;
    }
}

Rigidbody2D::Rigidbody2D(const Rigidbody2D& other) : Cloneable(other), def_(other.def_) {
    // The getters are used because a live body's motion can differ from the settings copied above.
    // World, body and slot keep their defaults, so the copy starts unregistered.
    def_.velocity = other.Velocity();
    def_.angularVelocity = other.AngularVelocity();
}

Rigidbody2D::~Rigidbody2D() {
    // Null after OnDisable, or when the world was destroyed first and cleared it; then nothing is
    // left to release.
    if (!world_) return;
    DestroyBody();
    world_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    if (world_) return;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) {
        Log::Warning("physics: no physics world; the body of '", GetGameObject().Name(), "' is not simulated");
        return;
    }
    // Registration comes first because CreateBody reaches Box2D through world_, which Add sets.
    world->Add(*this);
    CreateBody();
    AdoptColliders();
}

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    // Must precede DestroyBody: once body_ is null the getters return these same fields.
    // CreateBody starts from them at the next enable.
    def_.velocity = Velocity();
    def_.angularVelocity = AngularVelocity();
    DestroyBody();
    world_->Remove(*this);
}

void Rigidbody2D::CreateBody() {
    const Transform& t = GetTransform();
    // Remembering the starting placement keeps the first SyncFromTransform from treating it as a
    // move.
    syncedPos_ = t.Position().XY();
    syncedRot_ = t.Rotation();
    b2BodyDef bd;
    bd.type = BodyTypeToB2(def_.bodyType);
    bd.position = ToB2(syncedPos_);
    bd.angle = ToRadians(syncedRot_);
    bd.linearVelocity = ToB2(def_.velocity);
    bd.angularVelocity = ToRadians(def_.angularVelocity);
    bd.linearDamping = def_.linearDrag;
    bd.angularDamping = def_.angularDrag;
    bd.gravityScale = def_.gravityScale;
    bd.fixedRotation = def_.fixedRotation;
    bd.bullet = def_.continuous;
    bd.enabled = def_.simulated;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->B2().CreateBody(&bd);
    ApplyMass();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Borrow the world's scratch list so pooled objects switching off allocate nothing;
    // the colliders re-attaching below never need it themselves.
    std::vector<Collider2D*> attached = std::move(world_->Scratch());
    attached.clear();
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) attached.push_back(ColliderOf(f));
    // Detaching waits until the fixture walk is over, and precedes DestroyBody because Box2D frees
    // a body's remaining fixtures with it.
    for (Collider2D* c : attached) c->Detach();
    world_->B2().DestroyBody(body_);
    body_ = nullptr;
    // Colliders that stay on (this component alone went off) move to the next body above.
    for (Collider2D* c : attached)
        if (c->world_ && c->IsActiveAndEnabled()) c->Attach();
    attached.clear();
    world_->Scratch() = std::move(attached);
}

void Rigidbody2D::AdoptColliders() {
    // Colliders below that were set up before this body existed sit on a body further up
    // or on their own fixed body; this one is nearer now.
    auto visit = [&](auto&& self, GameObject& o) -> void {
        if (!o.IsActiveInHierarchy()) return;
        for (size_t i = 0; i < o.Components().size(); ++i)
            if (auto* c = dynamic_cast<Collider2D*>(o.Components()[i].get()); c && c->world_ && c->body_ != this && c->FindBody() == this)
                c->Rebuild();
        for (int i = 0; i < o.ChildCount(); ++i) self(self, o.Child(i));
    };
    visit(visit, GetGameObject());
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; the game sets masses directly, so keep the
    // shapes' centre and scale their inertia to the chosen mass.
    b2MassData md;
    // Drops the mass set by an earlier call, so the figures read next come from the current
    // shapes. If they give mass 4 and inertia 2, a chosen mass of 1 scales the inertia by 1/4 to
    // 0.5.
    body_->ResetMassData();
    body_->GetMassData(&md);
    if (body_->GetFixtureList() && md.mass > 0.0f) {
        md.I *= def_.mass / md.mass;
    } else {
        // Without shape mass there is no inertia to scale; zero inertia means Box2D will not turn
        // the body.
        md.center.SetZero();
        md.I = 0.0f;
    }
    md.mass = def_.mass;
    body_->SetMassData(&md);
}

void Rigidbody2D::SyncFromTransform() {
    const Transform& t = GetTransform();
    const Vec2 p = t.Position().XY();
    const float r = t.Rotation();
    // Exact comparison works because the remembered values are meant to equal what the transform
    // reads. Skipping unmoved bodies also lets resting ones stay asleep.
    if (p == syncedPos_ && r == syncedRot_) return;
    body_->SetTransform(ToB2(p), ToRadians(r));
    // SetTransform does not wake a sleeping body, which would otherwise hang where it was placed.
    body_->SetAwake(true);
    syncedPos_ = p;
    syncedRot_ = r;
}

void Rigidbody2D::WriteToTransform() {
    // These bodies were not moved by the step, so their transforms are left alone.
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled() || !body_->IsAwake()) return;
    Transform& t = GetTransform();
    const Vec2 p = FromB2(body_->GetPosition());
    const float r = ToDegrees(body_->GetAngle());
    if (!t.Parent()) {
        // The simulation has no depth, so z is carried over unchanged.
        t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});
        t.SetLocalRotation(r);
        syncedPos_ = p;
        syncedRot_ = r;
        return;
    }
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(r);
    // Under a parent the round trip through local space may round; remember what the
    // transform reads now so the next step does not take it for a move by game code.
    syncedPos_ = t.Position().XY();
    syncedRot_ = t.Rotation();
}

void Rigidbody2D::SetBodyType(ERigidbodyType2D type) {
    if (type == def_.bodyType) return;
    def_.bodyType = type;
    if (!body_) return;
    body_->SetType(BodyTypeToB2(type));
    // Box2D recomputes mass from the shapes when the type changes, so the chosen mass has to be
    // applied again.
    ApplyMass();
    body_->SetAwake(true);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    def_.simulated = simulated;
    if (body_ && body_->IsEnabled() != simulated) body_->SetEnabled(simulated);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    def_.velocity = velocity;
    if (!body_) return;
    body_->SetLinearVelocity(ToB2(velocity));
    body_->SetAwake(true);
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? ToDegrees(body_->GetAngularVelocity()) : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    if (!body_) return;
    body_->SetAngularVelocity(ToRadians(degreesPerSecond));
    body_->SetAwake(true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0.0f)) {
        Log::Warning("physics: body mass ", mass, " is not positive; kept ", def_.mass);
        return;
    }
    def_.mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    def_.fixedRotation = fixed;
    if (!body_) return;
    body_->SetFixedRotation(fixed);
    // Changing the rotation lock also makes Box2D recompute the mass data, which would lose the
    // chosen mass.
    ApplyMass();
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Without a body the change is stored for the next CreateBody: impulse (6, 0) at mass 2 adds
    // (3, 0). AddForce has no such fallback, and a force given then is dropped.
    if (body_) body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    else def_.velocity += impulse / def_.mass;
}

Vec2 Rigidbody2D::Position() const { return body_ ? FromB2(body_->GetPosition()) : GetTransform().Position().XY(); }

float Rigidbody2D::Rotation() const { return body_ ? ToDegrees(body_->GetAngle()) : GetTransform().Rotation(); }

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

} // namespace engine
