#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
using namespace physics;

namespace {
PhysicsWorld* g_world = nullptr;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Collects fixtures for the point and circle queries.
class ShapeQuery final : public b2QueryCallback {
public:
    ShapeQuery(const b2Shape& shape, std::vector<Collider2D*>& out) : shape_(shape), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        b2Transform identity;
        identity.SetIdentity();
        if (b2TestOverlap(&shape_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) out_.push_back(ColliderOf(f));
        return true;
    }

private:
    const b2Shape& shape_;
    std::vector<Collider2D*>& out_;
};

} // namespace

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def)
    : impl_(std::make_unique<Impl>(def.gravity)), def_(def), autoSimulation_(def.autoSimulation), previous_(g_world) {
    g_world = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (the engine tears its scenes down later) must not
    // touch Box2D objects that are about to be freed with it.
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->world_ = nullptr;
        c->slot_ = -1;
    }
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->world_ = nullptr;
        b->slot_ = -1;
    }
    impl_.reset();
    if (g_world == this) g_world = previous_;
}

PhysicsWorld* PhysicsWorld::Current() { return g_world; }

} // namespace engine

// Box2D times each phase of a step for b2World::GetProfile with b2Timer, which reads the
// wall clock: four times a step, four times an island and twice a time of impact, a few
// hundred clock reads in a busy battle step. Nothing here reads the profile, so on Linux,
// where Box2D is the shared library and its calls to b2Timer go through the symbol table,
// these definitions come first and the timer never reads the clock (the profile reads 0).
#if defined(__linux__) && !defined(__ANDROID__)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif

namespace engine {

void PhysicsWorld::Rank(std::vector<Collider2D*>& found) {
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->GetTransform().Position().z, zb = b->GetTransform().Position().z;
        if (za != zb) return za < zb;
        return a->generation_ < b->generation_;
    });
}

b2World& PhysicsWorld::B2() { return impl_->world; }

Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

void PhysicsWorld::SetAutoSimulation(bool on) {
    if (on && !autoSimulation_) accumulator_ = 0.0f; // no burst of catch-up steps
    autoSimulation_ = on;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
    body.world_ = this;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    if (body.slot_ < 0) return;
    const auto slot = static_cast<size_t>(body.slot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = static_cast<int>(slot);
    bodies_.pop_back();
    body.slot_ = -1;
    body.world_ = nullptr;
}

void PhysicsWorld::Add(Collider2D& collider) {
    collider.world_ = this;
    collider.slot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    if (collider.slot_ < 0) return;
    const auto slot = static_cast<size_t>(collider.slot_);
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = static_cast<int>(slot);
    colliders_.pop_back();
    collider.slot_ = -1;
    collider.world_ = nullptr;
}

bool PhysicsWorld::Simulate(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return false;
    if (impl_->stepping || impl_->delivering) {
        Log::Warning("physics: Simulate called from inside a step or a contact handler; ignored");
        return false;
    }
    Step(seconds);
    return true;
}

void PhysicsWorld::OnPhysics(float gameDeltaTime) {
    if (!autoSimulation_) {
        accumulator_ = 0.0f;
        return;
    }
    const float fixed = Engine::Current().GetTime().fixedDeltaTime;
    if (!(fixed > 0.0f)) return;
    accumulator_ += std::max(gameDeltaTime, 0.0f);
    int steps = 0;
    while (accumulator_ >= fixed && steps < def_.maxStepsPerFrame && autoSimulation_) {
        Step(fixed);
        accumulator_ -= fixed;
        ++steps;
    }
    if (accumulator_ >= fixed) accumulator_ = 0.0f; // hit the cap: drop the backlog
}

// Overlap pairs are kept: objects that survive the load keep touching, and the pairs of
// the objects going away simply vanish at the next step.
void PhysicsWorld::OnSceneUnload(Scene&) { accumulator_ = 0.0f; }

void PhysicsWorld::Step(float seconds) {
    Impl& m = *impl_;
    // Game code may have moved objects, or changed scales and child placements, since
    // the last step; bodies and shapes follow before the world moves on.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->body_) bodies_[i]->SyncFromTransform();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        if (!c.fixture_) continue;
        if (!(c.ComputePlacement(c.BodyTransform()) == c.placed_)) c.Rebuild();
        else if (c.ownBody_) c.SyncOwnBody();
    }

    m.stepping = true;
    m.world.Step(seconds, def_.velocityIterations, def_.positionIterations);
    m.stepping = false;
    ++stepCount_;

    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i]->body_) bodies_[i]->WriteToTransform();
    m.FindNonDynamicPairs(colliders_);
    m.Deliver();
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 world) {
    OverlapPointAll(world, scratch_);
    Collider2D* first = scratch_.empty() ? nullptr : scratch_.front();
    scratch_.clear();
    return first;
}

void PhysicsWorld::OverlapPointAll(Vec2 world, std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    box.lowerBound = ToB2(world) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = ToB2(world) + b2Vec2(b2_epsilon, b2_epsilon);
    struct PointQuery final : b2QueryCallback {
        b2Vec2 p;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(p)) out->push_back(ColliderOf(f));
            return true;
        }
    } query;
    query.p = ToB2(world);
    query.out = &out;
    impl_->world.QueryAABB(&query, box);
    for (Collider2D* c : colliders_)
        if (c->fixture_ && c->QueryOnly() && c->fixture_->TestPoint(query.p)) out.push_back(c);
    Rank(out);
}

void PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out) {
    out.clear();
    if (!(radius > 0.0f)) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(radius, radius);
    box.upperBound = circle.m_p + b2Vec2(radius, radius);
    ShapeQuery query(circle, out);
    impl_->world.QueryAABB(&query, box);
    for (Collider2D* c : colliders_)
        if (c->fixture_ && c->QueryOnly()) query.ReportFixture(c->fixture_);
    Rank(out);
}

} // namespace engine
