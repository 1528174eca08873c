// The game manager's pools: coins by kind first in first out, the match effects, the
// effect pools by name, the stone kind and skin of a level, and the two geometry helpers
// the stones use while they roll in.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "game/SceneContract.h"
#include "game/progress/EStoneType.h"
#include "game/player/Coin.h"
#include "game/player/CoinPools.h"
#include "game/progress/GamePoorManager.h"
#include "support/TestApp.h"

namespace {

using game::ECoinType;
using game::GamePoorManager;

// Checks the pools against a small hand-built scene: one manager object, a coin template, a match
// template and a single named effect pool. SetUp builds that scene, runs a frame and then picks up
// the two managers through their static accessors, which the tests call directly. What the scene
// lacks matters as much as what it has, because some tests expect null for a kind or pool that was
// left out. CalculatePos is a pure static function and is tested without an app.
class PoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = test::MakeApp([](engine::Scene& s) {
            engine::GameObject& gameManager = s.CreateObject(game::contract::GAME_MANAGER_NAME);
            auto& m = gameManager.AddComponent<GamePoorManager>();
            engine::GameObject& coin = s.CreateTemplate("Coin-C");
            coin.AddComponent<game::Coin>().coinType = ECoinType::E_CoinType_C;
            // Kind C is the one coin kind given a template, so a request for kind A has nothing to
            // copy and yields null; the coin test relies on that.
            gameManager.AddComponent<game::CoinPools>()._coinCPrefab = &coin;
            engine::GameObject& hit = s.CreateTemplate("Hit");
            s.CreateObject("HitEffectPool").AddComponent<engine::ObjectPool>(
                engine::ObjectPoolDef{.name = m.hitEffectPoolName, .prefab = &hit, .preload = 1});
            m._matchEffectPrefab = &s.CreateTemplate("Match");
        });
        // The static accessors below are read after a first frame, when the scene has been built
        // and its components have had their start.
        app->RunFrame();
        m = GamePoorManager::_instance.Get();
        coins = game::CoinPools::Live();
    }

    std::unique_ptr<engine::App> app;
    // Neither pointer owns anything: both refer to components in the app's scene and are good only
    // while app lives. gtest makes a new fixture for each test, so SetUp fills them afresh.
    GamePoorManager* m = nullptr;
    game::CoinPools* coins = nullptr;
};

TEST_F(PoolsTest, CoinsComeBackInTheOrderTheyWereSaved) {
    engine::GameObject* a = coins->GetCoinPrefabFromPoor(ECoinType::E_CoinType_C);
    engine::GameObject* b = coins->GetCoinPrefabFromPoor(ECoinType::E_CoinType_C);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b) << "an empty queue makes a new coin each time";
    EXPECT_TRUE(a->IsActiveSelf());
    // Saved in the reverse of the order they were taken, b before a. A queue then hands out b
    // first, while a stack would hand out a.
    coins->SaveCoinToPoor(*b);
    coins->SaveCoinToPoor(*a);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_EQ(coins->GetCoinPrefabFromPoor(ECoinType::E_CoinType_C), b);
    EXPECT_EQ(coins->GetCoinPrefabFromPoor(ECoinType::E_CoinType_C), a);
    EXPECT_TRUE(a->IsActiveSelf());

    // Both coins were taken out again above, so the queue is empty here and the size of 2 comes
    // from these two saves alone.
    coins->SaveCoinToPoor(*a);
    coins->SaveCoinToPoor(*a);
    EXPECT_EQ(coins->coinC_Poor.size(), 2u) << "a coin saved twice is queued twice";
    EXPECT_EQ(coins->GetCoinPrefabFromPoor(ECoinType::E_CoinType_A), nullptr) << "no template for kind A here";
}

TEST_F(PoolsTest, MatchEffectsAreQueuedAsTheyAre) {
    engine::Transform* first = m->GetMatchEffectFromPoor();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Position().x, -100.0f);
    m->SaveMatchEffectParticle(*first);
    EXPECT_TRUE(first->GetGameObject().IsActiveSelf()) << "saving does not deactivate it";
    EXPECT_EQ(m->GetMatchEffectFromPoor(), first);
}

TEST_F(PoolsTest, EffectsSpawnOffScreenFromTheirNamedPool) {
    // Comes before the first request to a named pool. The match effects above are taken without
    // it, as they wait in a queue of their own.
    m->InitPool();
    engine::Transform* hit = m->GetHitEffectFromPoor();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Position(), (engine::Vec3{-100.0f, -100.0f, -100.0f}));
    // The pool was registered under hitEffectPoolName but is looked up by the literal text, so
    // changing that name in the manager fails here.
    engine::ObjectPool* pool = engine::PoolManager::Find("HitEffectPool");
    EXPECT_EQ(pool->CountSpawned(), 1);
    m->SaveHitEffectParticle(*hit);
    EXPECT_EQ(pool->CountSpawned(), 0);
    EXPECT_EQ(pool->CountCreated(), 1) << "the preloaded copy served";

    // Set away from Combo_One so that the reset can be seen. It happens even though the request
    // itself returns null.
    m->eComboType = game::EComboType::Combo_Three;
    EXPECT_EQ(m->GetExplodeEffectFromPoor(), nullptr) << "no explosion pool in this scene";
    EXPECT_EQ(m->eComboType, game::EComboType::Combo_One) << "taking an explosion ends the combo";
}

TEST_F(PoolsTest, EveryFifthLevelHidesItsStones) {
    // Level 10 is a multiple of five and of normal type, so its stones are hidden and its type
    // turns into Brask; 11 stays as it is. Boss wins over the level number: 15 is a multiple of
    // five too, yet keeps its boss stones and type.
    struct Case { int level; game::ELevelType type; game::EStoneType kind; game::ELevelType typeAfterSkin; };
    const Case cases[] = {
        {10, game::ELevelType::Normal, game::EStoneType::HidenBoth, game::ELevelType::Brask},
        {11, game::ELevelType::Normal, game::EStoneType::Normal, game::ELevelType::Normal},
        {15, game::ELevelType::Boss, game::EStoneType::Boss, game::ELevelType::Boss},
        {4, game::ELevelType::Boss, game::EStoneType::Boss, game::ELevelType::Boss},
    };
    for (const Case& c : cases) {
        m->currentLevelIndex = c.level;
        m->currentLevelType = c.type;
        // Asked before the skin check, which may overwrite currentLevelType: for level 10 the type
        // is no longer Normal afterwards.
        EXPECT_EQ(m->GetStoneType(), c.kind) << "level " << c.level;
        m->CheckChangeLevelStoneSkin();
        EXPECT_EQ(m->currentLevelType, c.typeAfterSkin) << "level " << c.level;
    }
    // A chosen photo that is not stored: played without a face, nothing loaded.
    m->currentLevelIndex = 10;
    // The last case left the type at Boss, which the skin check would keep, so it is put back to
    // Normal first.
    m->currentLevelType = game::ELevelType::Normal;
    m->isCheckedBoss = true;
    m->checkBossIndex = 2;
    m->CheckChangeLevelStoneSkin();
    EXPECT_EQ(m->currentLevelType, game::ELevelType::Brask);
}

TEST_F(PoolsTest, MoveToStepsOneAxisAndSaysWhenItArrives) {
    engine::GameObject& o = engine::Engine::Current().ActiveScene().CreateObject("Mover");
    o.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(GamePoorManager::MoveTo(o, {0.0f, 1.0f}, 3.0f, false)) << "already there";

    // Steps of 0.25 at speed 25: the y jumps at once, and x lands exactly on 0.5 after two
    // steps, which still reports false; the next call reports the arrival.
    EXPECT_FALSE(GamePoorManager::MoveTo(o, {0.5f, 2.0f}, 25.0f, false));
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 2.0f);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 0.25f);
    EXPECT_FALSE(GamePoorManager::MoveTo(o, {0.5f, 2.0f}, 25.0f, false));
    // Exact comparison works because 0.25 + 0.25 has no rounding error in binary floating point.
    EXPECT_EQ(o.GetTransform().Position().x, 0.5f);
    EXPECT_TRUE(GamePoorManager::MoveTo(o, {0.5f, 2.0f}, 25.0f, false));
    // Passing the target snaps onto it and reports arrival in the same step.
    o.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // A step at speed 3 is 0.03, so x would go from 1.0 to 0.97, beyond 0.99; it is held at the
    // target instead.
    EXPECT_TRUE(GamePoorManager::MoveTo(o, {0.99f, 0.0f}, 3.0f, false));
    EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 0.99f);
    // With the last argument true, y is the axis that moves in steps: from 0 it gets to 0.03 on
    // its way to 5. With false, as above, y jumped and x was stepped.
    EXPECT_FALSE(GamePoorManager::MoveTo(o, {0.99f, 5.0f}, 3.0f, true));
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 0.03f);
}

// The result lies `length` away from `center`, on the side of `pos` when `positive` is true and on
// the opposite side otherwise. For (3, 4) around the origin the distance is 5, the direction (0.6,
// 0.8), and length 10 gives (6, 8) or (-6, -8). The cases around (1, 0) show that length counts
// from the center: 1 + 2 = 3 and 1 - 2 = -1.
TEST(CalculatePos, PointsAtADistanceOnTheLineThroughTwoPoints) {
    struct Case { engine::Vec2 pos, center; float length; bool positive; engine::Vec2 expected; };
    const Case cases[] = {
        {{0, 1}, {0, 0}, 2, true, {0, 2}},
        {{0, 1}, {0, 0}, 2, false, {0, -2}},
        {{3, 4}, {0, 0}, 10, true, {6, 8}},
        {{3, 4}, {0, 0}, 10, false, {-6, -8}},
        {{-3, 4}, {0, 0}, 5, true, {-3, 4}},
        {{4, 0}, {1, 0}, 2, true, {3, 0}},
        {{4, 0}, {1, 0}, 2, false, {-1, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 p = GamePoorManager::CalculatePos(c.pos, c.center, c.length, c.positive);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.pos.x << "," << c.pos.y << " " << c.positive;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.pos.x << "," << c.pos.y << " " << c.positive;
    }
    // Without the fourth argument the point falls on the side of `pos`: x is 6, not -6.
    const engine::Vec2 shortForm = GamePoorManager::CalculatePos({3, 4}, {0, 0}, 10);
    EXPECT_NEAR(shortForm.x, 6.0f, 1e-5f);
}

} // namespace
