// Physics steps of a battle-like world: 60 circles bouncing in a walled box plus 300
// kinematic bullet triggers flying up and wrapping round. The same world is built once with
// the engine's components and once with plain Box2D calls, so the two timings of one run
// give the cost of the engine's layer (transform sync, write-back, contact bookkeeping).
// The world changes as it runs, so both sides run the same fixed number of steps from the
// same start (the benchmark library would otherwise pick different counts for each). The
// second pair adds a listener to every bullet that hears its trigger contacts, on both
// sides (the engine's OnTriggerEnter2D against a plain b2ContactListener). Neither pair is
// the game's battle: its bullets have no body (see battle_bench).
//
//   ./build/bench/physics_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "BenchRatio.h"
#include "engine/app/App.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float HALF_W = 3.75f, HALF_H = 6.67f, STEP = 1.0f / 60.0f;
constexpr int CIRCLES = 60, BULLETS = 300;
constexpr int STEPS = 2000; // steps per run, equal on every side

struct Layout {
    std::vector<b2Vec2> circlePos, circleVel, bulletPos;
    Layout() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-HALF_W + 0.5f, HALF_W - 0.5f), y(-HALF_H + 0.5f, HALF_H - 0.5f), v(-4.0f, 4.0f);
        for (int i = 0; i < CIRCLES; ++i) {
            circlePos.push_back({x(rng), y(rng)});
            circleVel.push_back({v(rng), v(rng)});
        }
        for (int i = 0; i < BULLETS; ++i) bulletPos.push_back({x(rng), y(rng)});
    }
};

const Layout& TheLayout() {
    static const Layout layout;
    return layout;
}

// Left, right, bottom, top walls: centre and half size.
constexpr float WALLS[4][4] = {{-HALF_W - 0.5f, 0, 0.5f, HALF_H + 1}, {HALF_W + 0.5f, 0, 0.5f, HALF_H + 1},
                               {0, -HALF_H - 0.5f, HALF_W + 1, 0.5f}, {0, HALF_H + 0.5f, HALF_W + 1, 0.5f}};

// A bullet that hears the stones it passes through.
class BulletHits : public engine::Cloneable<BulletHits, engine::Behaviour>, public engine::ContactListener2D {
public:
    void OnTriggerEnter2D(engine::Collider2D&) override { ++hits; }
    static inline long hits = 0;
};

void EngineWorld(benchmark::State& state, bool listeners) {
    using namespace engine;
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.logLevel = ELogLevel::Warning;
    std::vector<Transform*> bullets;
    def.scenes.push_back({"bench", [&](Scene& s) {
                              const Layout& l = TheLayout();
                              for (const auto& w : WALLS) {
                                  GameObject& o = s.CreateObject("Wall");
                                  o.GetTransform().SetPosition({w[0], w[1], 0});
                                  o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2 * w[2], 2 * w[3]}});
                              }
                              for (int i = 0; i < CIRCLES; ++i) {
                                  GameObject& o = s.CreateObject("Stone");
                                  o.GetTransform().SetPosition({l.circlePos[i].x, l.circlePos[i].y, 0});
                                  o.AddComponent<Rigidbody2D>(Rigidbody2DDef{.velocity = {l.circleVel[i].x, l.circleVel[i].y}});
                                  o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f, .collider = {.material = {.bounciness = 1.0f}}});
                              }
                              for (int i = 0; i < BULLETS; ++i) {
                                  GameObject& o = s.CreateObject("Bullet");
                                  o.GetTransform().SetPosition({l.bulletPos[i].x, l.bulletPos[i].y, 0});
                                  o.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = ERigidbodyType2D::Kinematic, .velocity = {0, 10}});
                                  o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.1f, 0.3f}, .collider = {.isTrigger = true}});
                                  if (listeners) o.AddComponent<BulletHits>();
                                  bullets.push_back(&o.GetTransform());
                              }
                          }});
    App app(std::move(def));
    Physics2D::SetAutoSimulation(false);
    for (auto _ : state) {
        for (Transform* t : bullets)
            if (Vec3 p = t->Position(); p.y > HALF_H) t->SetPosition({p.x, -HALF_H, 0});
        Physics2D::Simulate(STEP);
    }
    state.SetItemsProcessed(state.iterations());
    if (listeners) state.counters["hits"] = static_cast<double>(BulletHits::hits);
}

void BM_EngineStep(benchmark::State& state) { EngineWorld(state, false); }
BENCHMARK(BM_EngineStep)->Iterations(STEPS)->Unit(benchmark::kMicrosecond);

void BM_EngineTriggerStep(benchmark::State& state) {
    BulletHits::hits = 0;
    EngineWorld(state, true);
}
BENCHMARK(BM_EngineTriggerStep)->Iterations(STEPS)->Unit(benchmark::kMicrosecond);

// What the bullets' listeners hear, written plainly: a stone entering a bullet's sensor
// (Box2D's contact), and, as the engine finds them for its listeners because Box2D makes no
// contact between two bodies that are not dynamic, a wall or another bullet overlapping a
// bullet that did not overlap it after the previous step (each listening side hears it).
class RawBulletHits : public b2ContactListener, public b2QueryCallback {
public:
    long hits = 0;
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() != contact->GetFixtureB()->IsSensor()) ++hits;
    }
    void FindNonDynamicPairs(b2World& world, const std::vector<b2Body*>& bullets) {
        now_.clear();
        for (b2Body* b : bullets) {
            self_ = b->GetFixtureList();
            world.QueryAABB(this, self_->GetAABB(0));
        }
        std::sort(now_.begin(), now_.end());
        now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
        auto before = before_.begin();
        for (const Pair& p : now_) {
            while (before != before_.end() && *before < p) ++before;
            if (before != before_.end() && *before == p) continue;
            hits += (p.first->IsSensor() ? 1 : 0) + (p.second->IsSensor() ? 1 : 0); // the bullets listen
        }
        before_.swap(now_);
    }
    bool ReportFixture(b2Fixture* other) override {
        b2Body* a = self_->GetBody();
        b2Body* b = other->GetBody();
        if (other == self_ || b == a || b->GetType() == b2_dynamicBody) return true;
        if (!b2TestOverlap(self_->GetShape(), 0, other->GetShape(), 0, a->GetTransform(), b->GetTransform())) return true;
        now_.push_back(self_ < other ? Pair{self_, other} : Pair{other, self_});
        return true;
    }

private:
    using Pair = std::pair<b2Fixture*, b2Fixture*>;
    b2Fixture* self_ = nullptr;
    std::vector<Pair> now_, before_;
};

void RawWorld(benchmark::State& state, bool listeners) {
    const Layout& l = TheLayout();
    b2World world({0.0f, -9.81f});
    RawBulletHits heard;
    if (listeners) world.SetContactListener(&heard);
    for (const auto& w : WALLS) {
        b2BodyDef bd;
        bd.position.Set(w[0], w[1]);
        b2PolygonShape box;
        box.SetAsBox(w[2], w[3]);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.4f; // the engine's default material
        world.CreateBody(&bd)->CreateFixture(&fd);
    }
    for (int i = 0; i < CIRCLES; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = l.circlePos[i];
        bd.linearVelocity = l.circleVel[i];
        bd.angularDamping = 0.05f;
        b2CircleShape c;
        c.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        fd.restitution = 1.0f;
        world.CreateBody(&bd)->CreateFixture(&fd);
    }
    std::vector<b2Body*> bullets;
    for (int i = 0; i < BULLETS; ++i) {
        b2BodyDef bd;
        bd.type = b2_kinematicBody;
        bd.position = l.bulletPos[i];
        bd.linearVelocity.Set(0, 10);
        b2PolygonShape box;
        box.SetAsBox(0.05f, 0.15f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        fd.density = 1.0f;
        b2Body* b = world.CreateBody(&bd);
        b->CreateFixture(&fd);
        bullets.push_back(b);
    }
    for (auto _ : state) {
        for (b2Body* b : bullets)
            if (b2Vec2 p = b->GetPosition(); p.y > HALF_H) b->SetTransform({p.x, -HALF_H}, 0.0f);
        world.Step(STEP, 8, 3);
        if (listeners) heard.FindNonDynamicPairs(world, bullets);
    }
    state.SetItemsProcessed(state.iterations());
    if (listeners) state.counters["hits"] = static_cast<double>(heard.hits);
}

void BM_RawBox2DStep(benchmark::State& state) { RawWorld(state, false); }
BENCHMARK(BM_RawBox2DStep)->Iterations(STEPS)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DTriggerStep(benchmark::State& state) { RawWorld(state, true); }
BENCHMARK(BM_RawBox2DTriggerStep)->Iterations(STEPS)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"BM_EngineStep", "BM_RawBox2DStep"}, {"BM_EngineTriggerStep", "BM_RawBox2DTriggerStep"}});
}
