#include "engine/physics/PhysicsContacts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
using namespace physics;

namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
}

Vec2 Negated(Vec2 v) { return {-v.x, -v.y}; }

} // namespace

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    PendingContact e;
    e.a = Ref<Collider2D>(a);
    e.b = Ref<Collider2D>(b);
    e.generationA = a->generation_;
    e.generationB = b->generation_;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        e.normal = FromB2(wm.normal);
        for (int i = 0; i < e.pointCount; ++i) {
            e.points[i] = FromB2(wm.points[i]);
            e.separations[i] = wm.separations[i];
        }
        const b2Vec2 at = e.pointCount > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        e.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                    fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    pending.push_back(std::move(e));
}

// Box2D only makes contacts where a dynamic body takes part. Sliding stones, the car and
// bullets moved by code are kinematic or fixed, and still have to see each other through
// triggers, so those pairs are found here: every non-dynamic collider whose object listens
// asks the broad phase for neighbours and tests real overlap. A pair that was not touching
// after the previous step reports a beginning. Colliders without listeners never ask, so
// crowds of bullets cost nothing here.
void PhysicsWorld::Impl::FindNonDynamicPairs(const std::vector<Collider2D*>& colliders) {
    struct Neighbours final : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<NonDynamicPair>* out = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* bodyA = self->GetBody();
            b2Body* bodyB = other->GetBody();
            if (other == self || bodyB == bodyA || bodyB->GetType() == b2_dynamicBody) return true;
            if (!self->IsSensor() && !other->IsSensor()) return true;
            if (bodyA->GetType() != b2_kinematicBody && bodyB->GetType() != b2_kinematicBody) return true;
            Collider2D* a = ColliderOf(self);
            Collider2D* b = ColliderOf(other);
            if (!a->def_.filter.Meets(b->def_.filter)) return true;
            if (!b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, bodyA->GetTransform(), bodyB->GetTransform()))
                return true;
            out->push_back({PairKey(a->generation_, b->generation_), a, b});
            return true;
        }
    } query;
    query.out = &pairsNow;
    pairsNow.clear();
    for (Collider2D* c : colliders) {
        b2Fixture* f = c->fixture_;
        if (!f) continue;
        const b2Body* body = f->GetBody();
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled() || !c->HasListener()) continue;
        query.self = f;
        world.QueryAABB(&query, f->GetAABB(0));
    }
    if (pairsNow.empty() && pairsBefore.empty()) return;

    auto byKey = [](const NonDynamicPair& x, const NonDynamicPair& y) { return x.key < y.key; };
    std::sort(pairsNow.begin(), pairsNow.end(), byKey);
    pairsNow.erase(std::unique(pairsNow.begin(), pairsNow.end(),
                               [](const NonDynamicPair& x, const NonDynamicPair& y) { return x.key == y.key; }),
                   pairsNow.end());
    auto before = pairsBefore.begin();
    for (const NonDynamicPair& p : pairsNow) {
        while (before != pairsBefore.end() && before->key < p.key) ++before;
        if (before != pairsBefore.end() && before->key == p.key) continue;
        PendingContact e;
        e.a = Ref<Collider2D>(p.a);
        e.b = Ref<Collider2D>(p.b);
        e.generationA = p.a->generation_;
        e.generationB = p.b->generation_;
        e.trigger = true;
        pending.push_back(std::move(e));
    }
    pairsBefore.swap(pairsNow);
}

void PhysicsWorld::Impl::Deliver() {
    if (pending.empty()) return;
    outbox.swap(pending);
    delivering = true;

    // A notification is void once either shape is gone or rebuilt, or either object is on
    // its way out; handlers earlier in the list may have caused any of these.
    auto live = [](const Ref<Collider2D>& ref, std::uint32_t generation) {
        const Collider2D* c = ref.Get();
        return c && c->fixture_ && c->generation_ == generation && !c->GetGameObject().IsDestroying();
    };
    for (const PendingContact& e : outbox) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* own = side == 0 ? e.a.Get() : e.b.Get();
            Collider2D* other = side == 0 ? e.b.Get() : e.a.Get();
            if (!own || !other) break;
            GameObject& object = own->GetGameObject();
            for (size_t i = 0; i < object.Components().size(); ++i) {
                if (!live(e.a, e.generationA) || !live(e.b, e.generationB)) break;
                auto* listener = ComponentCast<ContactListener2D>(object.Components()[i].get());
                if (!listener) continue;
                if (e.trigger) {
                    listener->OnTriggerEnter2D(*other);
                    continue;
                }
                Collision2D collision(*other, *own, side == 0 ? e.relativeVelocity : Negated(e.relativeVelocity));
                const Vec2 normal = side == 0 ? Negated(e.normal) : e.normal;
                for (int k = 0; k < e.pointCount; ++k)
                    collision.AddContact({.point = e.points[k], .normal = normal, .separation = e.separations[k]});
                listener->OnCollisionEnter2D(collision);
            }
        }
    }
    outbox.clear();
    delivering = false;
}

} // namespace engine
