// Named pools: reuse order, no growth once warm, placing and parenting, misuse, and the
// registry following the scene's life.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class EnableCounter : public Cloneable<EnableCounter, Component> {
public:
    // Shared by all instances, so it counts enables across every copy in a pool. It also carries
    // over between tests, so a test must zero it before counting.
    static inline int enables = 0;
    void OnEnable() override { ++enables; }
};

// A scene with an effect template and a pool "HitEffectPool" preloading `preload` copies.
std::unique_ptr<App> PoolScene(int preload, int limit = 0) {
    // The builder captures by value, so it does not depend on this function's parameters still
    // being alive when it runs. A limit of 0 means no limit: the pool with preload 0 and limit 0
    // still grows.
    return test::MakeApp([=](Scene& s) {
        GameObject& effect = s.CreateTemplate("HitEffect");
        effect.AddComponent<EnableCounter>();
        s.CreateObject("Pools").AddComponent<ObjectPool>(
            ObjectPoolDef{.name = "HitEffectPool", .prefab = &effect, .preload = preload, .limit = limit});
    });
}

// Needs the app from PoolScene to be alive with its scene loaded; the result of Find is
// dereferenced unchecked.
ObjectPool& Pool() { return *PoolManager::Find("HitEffectPool"); }

} // namespace

TEST(ObjectPoolTest, PreloadedCopiesWaitInactiveAndComeBackOldestPutAwayFirst) {
    auto app = PoolScene(3);
    ObjectPool& pool = Pool();
    ASSERT_EQ(pool.CountCreated(), 3);
    EXPECT_EQ(pool.CountDespawned(), 3);
    EXPECT_EQ(GameObject::Find("Pools")->GetTransform().ChildCount(), 3);
    EXPECT_EQ(GameObject::Find("HitEffect"), nullptr) << "put-away copies are inactive";

    Transform* a = pool.Spawn();
    Transform* b = pool.Spawn();
    Transform* c = pool.Spawn();
    EXPECT_EQ(pool.CountSpawned(), 3);
    // Put away in the order b, a, and handed out in the same order. A last-in-first-out pool would
    // return a first.
    pool.Despawn(*b);
    pool.Despawn(*a);
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_EQ(pool.Spawn(), a);
    pool.Despawn(*c);
    EXPECT_EQ(pool.Spawn(), c);
    EXPECT_EQ(pool.CountCreated(), 3);
}

TEST(ObjectPoolTest, AWarmPoolMakesNoNewCopies) {
    auto app = PoolScene(0);
    ObjectPool& pool = Pool();
    std::vector<Transform*> out;
    for (int round = 0; round < 50; ++round) {
        // Rounds take out 1, 2, 3, 4, 5 copies and start over, 150 spawns in all. As each round
        // returns everything before the next begins, the pool never needs more than 5 copies.
        for (int i = 0; i < 1 + round % 5; ++i) out.push_back(pool.Spawn());
        for (Transform* t : out) pool.Despawn(*t);
        out.clear();
    }
    EXPECT_EQ(pool.CountCreated(), 5) << "only as many as were ever out at once";
    EXPECT_EQ(pool.CountDespawned(), 5);
}

TEST(ObjectPoolTest, SpawnPlacesParentsAndActivatesDespawnTakesBack) {
    auto app = PoolScene(1);
    ObjectPool& pool = Pool();
    GameObject& emit = SceneManager::GetActiveScene().CreateObject("Emit-Pos");
    emit.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    // Zeroed after the scene is built, so only the enables caused by the spawns below are counted.
    EnableCounter::enables = 0;

    // Takes the single preloaded copy, which leaves the pool empty and forces the next Spawn to
    // create one.
    Transform* t = pool.Spawn({.position = {-100.0f, -100.0f, -100.0f}, .rotation = 30.0f});
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(EnableCounter::enables, 1);
    EXPECT_EQ(t->Position(), Vec3(-100.0f, -100.0f, -100.0f));
    EXPECT_FLOAT_EQ(t->Rotation(), 30.0f);
    EXPECT_TRUE(pool.IsSpawned(*t));

    // The position is in world space even when a parent is given: (1.5, 2) under a parent at (1,
    // 2) becomes the local position (0.5, 0).
    Transform* u = pool.Spawn({.position = {1.5f, 2.0f, 0.0f}, .parent = &emit.GetTransform()});
    EXPECT_EQ(u->Parent(), &emit.GetTransform()) << "a new copy made straight under the given parent";
    EXPECT_EQ(u->LocalPosition(), Vec3(0.5f, 0.0f, 0.0f));

    EXPECT_TRUE(pool.Despawn(*u));
    EXPECT_FALSE(u->GetGameObject().IsActiveSelf());
    EXPECT_EQ(u->Parent(), &GameObject::Find("Pools")->GetTransform()) << "back under the pool, safe from its last parent";
    EXPECT_FALSE(pool.IsSpawned(*u));
    // The second copy is already back, so this call has just the first to collect. The count of 2
    // shows that the earlier one was not put away twice.
    pool.DespawnAll();
    EXPECT_EQ(pool.CountSpawned(), 0);
    EXPECT_EQ(pool.CountDespawned(), 2);
}

TEST(ObjectPoolTest, MisuseIsRefusedWithAWarning) {
    auto app = PoolScene(1, 2);
    ObjectPool& pool = Pool();
    int warnings = 0, errors = 0;
    Log::SetListener([&](ELogLevel level, std::string_view) {
        warnings += level == ELogLevel::Warning;
        errors += level == ELogLevel::Error;
    });
    GameObject& stranger = SceneManager::GetActiveScene().CreateObject("Stranger");
    EXPECT_FALSE(pool.Despawn(stranger.GetTransform()));
    Transform* a = pool.Spawn();
    ASSERT_TRUE(pool.Despawn(*a));
    EXPECT_FALSE(pool.Despawn(*a)) << "already put away";
    // The first of these two calls reuses the copy just put away and the second creates copy
    // number two, which reaches the limit. The third call, below, must then fail.
    pool.Spawn();
    pool.Spawn();
    EXPECT_EQ(pool.Spawn(), nullptr) << "at the limit of two copies";
    // One warning each for the stranger, the second Despawn of the same copy and the Spawn beyond
    // the limit.
    EXPECT_EQ(warnings, 3);

    ObjectPool& empty = SceneManager::GetActiveScene().CreateObject("Empty").AddComponent<ObjectPool>(ObjectPoolDef{.name = "EmptyPool"});
    EXPECT_EQ(empty.Spawn(), nullptr);
    EXPECT_EQ(errors, 2) << "no template: at set-up and at the spawn";
    // The listener holds references to this test's counters, which are destroyed before the app.
    // Clearing it keeps messages logged during shutdown from writing to them.
    Log::SetListener({});
}

TEST(ObjectPoolTest, PoolsAreFoundByNameAndDieWithTheirScene) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scenes.push_back({"main", [](Scene& s) {
                              GameObject& dust = s.CreateTemplate("Dust");
                              GameObject& fire = s.CreateTemplate("Fire");
                              GameObject& pools = s.CreateObject("Pools");
                              pools.AddComponent<ObjectPool>(ObjectPoolDef{.name = "DustEffectPool", .prefab = &dust});
                              pools.AddComponent<ObjectPool>(ObjectPoolDef{.name = "FireEffectPool", .prefab = &fire});
                          }});
    def.scenes.push_back({"empty", {}});
    // Compared with the count after the app is gone, so the check does not assume that the
    // registry started out empty.
    const int before = PoolManager::Count();
    {
        App app(std::move(def));
        ASSERT_NE(PoolManager::Find("DustEffectPool"), nullptr);
        // A copy carries its template's name, which shows that two pools on the same object each
        // use their own template.
        EXPECT_EQ(PoolManager::Find("DustEffectPool")->Spawn()->GetGameObject().Name(), "Dust");
        EXPECT_EQ(PoolManager::Find("FireEffectPool")->Spawn()->GetGameObject().Name(), "Fire");
        EXPECT_EQ(PoolManager::Find("ShadwEffectPool"), nullptr);
        SceneManager::LoadScene("empty");
        // The old scene's pools are checked after a full frame, by which time the requested scene
        // change has been carried out.
        app.RunFrame();
        EXPECT_EQ(PoolManager::Find("DustEffectPool"), nullptr);
    }
    // The inner block has ended, so the app is destroyed and must have left no pool registered.
    EXPECT_EQ(PoolManager::Count(), before);
}

TEST(ObjectPoolTest, SpawnedBodiesStartWhereTheyArePlaced) {
    auto app = test::MakeApp([](Scene& s) {
        GameObject& coin = s.CreateTemplate("Coin");
        coin.AddComponent<Rigidbody2D>();
        coin.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.2f});
        s.CreateObject("Pools").AddComponent<ObjectPool>(ObjectPoolDef{.name = "CoinPool", .prefab = &coin, .preload = 1});
    });
    ObjectPool& pool = *PoolManager::Find("CoinPool");
    // The first copy is not put away between the rounds, so the second Spawn has to create a new
    // one.
    for (Vec3 at : {Vec3(1.0f, 2.0f, 0.0f), Vec3(-3.0f, 0.5f, 0.0f)}) { // the preloaded copy, then a new one
        Transform* t = pool.Spawn({.position = at});
        // No frame or step runs between Spawn and this read, so the body must already be at the
        // new place when Spawn returns. For a reused copy, a body still at its old position would
        // fail here.
        const Vec2 body = t->GetGameObject().GetComponent<Rigidbody2D>()->Position();
        EXPECT_EQ(body, at.XY());
    }
}
