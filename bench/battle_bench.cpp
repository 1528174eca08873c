// A busy battle frame: 60 stones of mixed sizes bouncing, 14-bullet volleys in flight (140
// bullets) and 40 coins on the ground. BM_BattleFrame runs the game's own frame work in the
// real game scene: the battle's update (the registry's hit scan of every bullet against
// every stone, each stone's update, the battle state), one physics step of 0.017 s and the
// frame's delayed calls and end (the hit effects going back to their pool).
// BM_RawBattleFrame does the same with plain Box2D bodies and the hit test written out over
// plain arrays. Both move the bullets the same way, and in both a bullet is a position only:
// the registry's test is the only thing that meets it. The ratio of the two is the cost of
// the game's and the engine's layers.
//
//   ./build/bench/battle_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// BM_BattleThroughput runs whole headless frames (App::RunFrame, drawing included) of the
// same busy battle: frames per second on one core.
//
// The sizes are mixed the way splits leave a field, small ones the most (30 small, 18
// centre, 6 large, 6 huge). An even mix of 60 covers two thirds of the field: a jam the
// spawner never builds (it stops at a live weight of about twenty small stones), in which
// the floor's fixed rebound keeps feeding a pile that can only pass the speed on sideways,
// until the stones fly at Box2D's cap of 2 units a step; every frame then costs more than
// the one before, and a figure would depend on how long the benchmark ran.

#include <benchmark/benchmark.h>

#include "BenchRatio.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/CollisionLayers.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/battle/StoneTemplates.h"
#include "game/player/Bullet.h"
#include "game/player/BulletInfo.h"
#include "game/player/BulletsPool.h"
#include "game/player/Coin.h"
#include "game/player/CoinPools.h"
#include "game/player/PlayerController.h"
#include "game/progress/EffectPools.h"
#include "game/scenes/MainScene.h"

namespace {

namespace layers = game::layers;

constexpr int STONES = 60, VOLLEYS = 10, VOLLEY = 14, COINS = 40;
constexpr float STEP = 0.017f, BULLET_STEP = 0.3f, TOP = 6.5f, BOTTOM = -3.5f;
constexpr float HALF_W = 3.75f, GROUND = -4.7f;
constexpr bool BULLET_BODIES = false; // as the stone templates: swept against fixed bodies only

// The size of stone i: per ten stones five small, three centre, one large and one huge.
int SizeOf(int i) {
    static constexpr int SIZES[10] = {0, 0, 0, 0, 0, 1, 1, 1, 2, 3};
    return SIZES[i % 10];
}

// Where the bullets of the ten volleys start: lanes spread round ten car positions.
std::vector<b2Vec2> BulletStarts() {
    std::vector<b2Vec2> out;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> carX(-3.0f, 3.0f);
    for (int v = 0; v < VOLLEYS; ++v) {
        const float x = carX(rng);
        const float y = BOTTOM + (TOP - BOTTOM) * static_cast<float>(v) / VOLLEYS;
        for (int b = 0; b < VOLLEY; ++b) out.push_back({x + (static_cast<float>(b) - 6.5f) * 0.06f, y});
    }
    return out;
}

// The busy battle in the real scene: stones with HP too high to break (so the field stays
// full), bullets fired into the pool's live list, coins dropped on the ground.
struct BusyBattle {
    std::unique_ptr<engine::App> app;
    game::BattleManager* battle = nullptr;
    game::BulletsPool* pool = nullptr;
    game::EffectPools* manager = nullptr;
    game::CoinPools* coinPools = nullptr;
    std::vector<b2Vec2> starts = BulletStarts();
    size_t nextStart = 0;
    std::vector<game::Coin*> coins;

    BusyBattle() {
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.logLevel = engine::ELogLevel::Error;
        def.scenes.push_back({game::contract::SCENE_MAIN, game::BuildMainScene});
        app = std::make_unique<engine::App>(std::move(def));
        app->RunFrame();
        battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
        manager = game::EffectPools::Live();
        coinPools = game::CoinPools::Live();
        pool = game::BulletsPool::bulletsPoolInstance.Get();
        pool->lockPoolSize = false; // room for all ten volleys
        // A battle that neither spawns nor ends: the field is filled below, and the car
        // lets stones pass through it.
        if (auto* car = engine::GameObject::FindWithTag(game::contract::TAG_PLAYER)) car->GetComponent<game::PlayerController>()->DisableCollision();
        battle->SetGameState(game::EGameState::GameBattle);
        battle->stoneNumber = 100000;
        battle->currentLevelModel->mTotalExp = 100000000;
        const engine::GameObject* templates[] = {manager->_stoneSmallPrefab.Get(), manager->_stoneCenterPrefab.Get(),
                                                 manager->_stoneLargePrefab.Get(), manager->_stoneHugePrefab.Get()};
        std::mt19937 rng(9);
        std::uniform_real_distribution<float> x(-3.0f, 3.0f), y(-3.0f, 3.0f);
        // Level 1's queued stones would keep coming whatever the weight on the field.
        battle->extraStones.clear();
        battle->lowMapStones.clear();
        for (int i = 0; i < STONES; ++i) {
            const auto size = static_cast<game::EStoneSizeType>(SizeOf(i));
            engine::GameObject& o = app->GetEngine().ActiveScene().Instantiate(*templates[SizeOf(i)], {.placed = true, .position = {x(rng), y(rng), 0}});
            auto* stone = o.GetComponent<game::Stone>();
            stone->SetStoneModel(game::StoneModel(1000000000, false, i % 2 == 0, game::EStoneType::Normal, size, battle));
            battle->stoneManager->PushStoneToList(stone);
        }
        for (int i = 0; i < COINS; ++i) {
            engine::GameObject* coin = coinPools->GetCoinPrefabFromPoor(static_cast<game::ECoinType>(i % 5));
            coin->GetTransform().SetPosition({-3.5f + 0.17f * static_cast<float>(i), GROUND + 0.3f, 0});
            coins.push_back(coin->GetComponent<game::Coin>());
        }
        for (size_t i = 0; i < starts.size(); ++i) Fire();
        app->RunFrame(); // the stones' start
        // A coin's start throws it up and sideways; those of the plain world lie still, so
        // these are laid still too: on both sides the coins settle on the floor and sleep,
        // rather than rolling between the walls for the first half minute of one side only.
        for (game::Coin* coin : coins) {
            auto* body = coin->GetGameObject().GetComponent<engine::Rigidbody2D>();
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        engine::Physics2D::SetAutoSimulation(false);
        if (battle->isLosed) std::abort(); // the frame must be a live battle
    }

    void Fire() {
        game::Bullet* bullet = pool->GetPooledObject();
        if (!bullet) return;
        const b2Vec2 at = starts[nextStart++ % starts.size()];
        pool->aLiveBullets.push_back(bullet);
        bullet->GetTransform().SetPosition({at.x, at.y, 0});
        bullet->GetGameObject().SetActive(true);
        bullet->SetBulletInfo(game::BulletInfo(nullptr, 1, at.x));
    }

    // The bullets climb; those past the top, and those the hits took, are fired again.
    void MoveBullets() {
        std::vector<game::Bullet*>& live = pool->aLiveBullets;
        for (size_t i = 0; i < live.size();) {
            engine::Transform& t = live[i]->GetTransform();
            const engine::Vec3 p = t.Position();
            if (p.y + BULLET_STEP > TOP) {
                coinPools->SaveBullet(*live[i]);
                continue;
            }
            t.SetPosition({p.x, p.y + BULLET_STEP, 0});
            ++i;
        }
        while (live.size() < starts.size()) Fire();
        // The coins stay on the ground for the whole run, not only for their eight seconds.
        for (game::Coin* coin : coins) coin->recycletimer = 0.0f;
    }
};

void BM_BattleFrame(benchmark::State& state) {
    BusyBattle busy;
    engine::Engine& engine = busy.app->GetEngine();
    for (auto _ : state) {
        busy.MoveBullets();
        engine.AdvanceTime(STEP);
        busy.battle->Update();
        engine::Physics2D::Simulate(STEP);
        // The delayed calls and the end of the frame: hit effects go back to their pool, and
        // the frame's removals happen.
        engine.RunRoutines();
        engine.RunEndOfFrame();
    }
    int simulated = 0;
    for (auto& r : busy.battle->stoneManager->ALiveStones())
        simulated += r->GetGameObject().GetComponent<engine::Rigidbody2D>()->IsSimulated() ? 1 : 0;
    state.counters["simulated"] = simulated;
    state.counters["stones"] = static_cast<double>(busy.battle->stoneManager->ALiveStones().size());
    state.counters["bullets"] = static_cast<double>(busy.pool->aLiveBullets.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The game's layers on a plain fixture.
b2Filter Filter(const engine::CollisionFilter2D& f) {
    b2Filter out;
    out.categoryBits = f.category;
    out.maskBits = f.mask;
    return out;
}

// The stones' floor rule written plainly: a stone that lands leaves with its size's speed.
class RawFloorRebound : public b2ContactListener {
public:
    b2Body* floor = nullptr;
    std::vector<b2Body*> landed;
    void BeginContact(b2Contact* contact) override {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        if (a == floor && b->GetUserData().pointer) landed.push_back(b);
        if (b == floor && a->GetUserData().pointer) landed.push_back(a);
    }
};

void BM_RawBattleFrame(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    RawFloorRebound rebound;
    world.SetContactListener(&rebound);
    const float upSpeed[4] = {9.330199f, 9.8884f, 10.9656f, 12.44661f};
    const float walls[4][4] = {{0, GROUND - 0.5f, HALF_W + 2, 0.5f}, {-HALF_W - 0.5f, 1.35f, 0.5f, 7.05f},
                               {HALF_W + 0.5f, 1.35f, 0.5f, 7.05f}, {0, 7.9f, HALF_W + 2, 0.5f}};
    for (const auto& w : walls) {
        b2BodyDef bd;
        bd.position.Set(w[0], w[1]);
        b2PolygonShape box;
        box.SetAsBox(w[2], w[3]);
        b2FixtureDef fd;
        fd.shape = &box;
        const bool floor = &w == &walls[0], lid = &w == &walls[3];
        fd.friction = 0.0f;
        fd.restitution = floor ? 0.0f : lid ? 0.6f : 1.0f;
        fd.filter = Filter(floor ? layers::FLOOR : layers::WALL);
        b2Body* body = world.CreateBody(&bd);
        body->CreateFixture(&fd);
        if (&w == &walls[0]) rebound.floor = body;
    }
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> x(-3.0f, 3.0f), y(-3.0f, 3.0f);
    struct RawStone {
        b2Body* body;
        float r;
        int hp;
    };
    std::vector<RawStone> stones;
    for (int i = 0; i < STONES; ++i) {
        const float r = game::STONE_RADII[static_cast<size_t>(SizeOf(i))];
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.bullet = BULLET_BODIES;
        const float px = x(rng); // drawn in the game's order: x, then y
        bd.position.Set(px, y(rng));
        bd.linearVelocity.Set(i % 2 == 0 ? -2.0f : 2.0f, 4.5f);
        bd.userData.pointer = static_cast<uintptr_t>(SizeOf(i)) + 1; // the size, for the floor rule
        bd.angularDamping = 0.0f;
        b2CircleShape c;
        c.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.0f / (b2_pi * r * r); // a mass of 1, as the stones have
        fd.friction = 0.0f;
        fd.restitution = 1.0f;
        fd.filter = Filter(layers::STONE);
        b2Body* body = world.CreateBody(&bd);
        body->CreateFixture(&fd); // (a free stone's slide trigger is out of the world)
        stones.push_back({body, r, 1000000000});
    }
    // The coins of the game's five kinds: radius 0.2 at the kind's scale, a mass of 0.2.
    const float coinScale[5] = {1.0f, 1.0f, 1.0f, 1.1f, 1.15f};
    for (int i = 0; i < COINS; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(-3.5f + 0.17f * static_cast<float>(i), GROUND + 0.3f);
        bd.angularDamping = 0.5f;
        const float r = 0.2f * coinScale[i % 5];
        b2CircleShape c;
        c.m_radius = r;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 0.2f / (b2_pi * r * r);
        fd.friction = 0.3f;
        fd.restitution = 0.45f;
        fd.filter = Filter(layers::COIN); // through stones and each other, as the game's
        world.CreateBody(&bd)->CreateFixture(&fd);
    }
    const std::vector<b2Vec2> starts = BulletStarts();
    std::vector<b2Vec2> bullets = starts;
    size_t nextStart = 0;
    long long hits = 0;
    for (auto _ : state) {
        for (b2Vec2& b : bullets) b = b.y + BULLET_STEP > TOP ? starts[nextStart++ % starts.size()] : b2Vec2{b.x, b.y + BULLET_STEP};
        // The same circle-against-flat-box test, every bullet against every stone.
        for (RawStone& s : stones) {
            const b2Vec2 sp = s.body->GetPosition();
            for (b2Vec2& bp : bullets) {
                const float dx = sp.x - bp.x, dy = sp.y - bp.y;
                const float cx = std::max(std::min(dx, s.r - 0.4f), 0.4f - s.r);
                const float cy = std::max(std::min(dy, 0.002f), -0.002f);
                if ((cx - dx) * (cx - dx) + (cy - dy) * (cy - dy) <= s.r * s.r) {
                    --s.hp;
                    ++hits;
                    bp = starts[nextStart++ % starts.size()];
                }
            }
        }
        rebound.landed.clear();
        world.Step(STEP, 8, 3);
        for (b2Body* b : rebound.landed)
            b->SetLinearVelocity({b->GetLinearVelocity().x, upSpeed[b->GetUserData().pointer - 1]});
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleThroughput(benchmark::State& state) {
    BusyBattle busy;
    for (auto _ : state) {
        busy.MoveBullets();
        busy.app->RunFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleThroughput)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"BM_BattleFrame", "BM_RawBattleFrame"}}); }
