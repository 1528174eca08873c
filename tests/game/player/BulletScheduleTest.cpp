// The volley schedule: fire rate and damage become a count list (bullets per volley) and a
// damage list (damage per bullet), read in turn with their wrap rules, and each volley is
// laid out across the cannon mouth.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/player/Bullet.h"
#include "game/player/BulletManager.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"
#include "game/progress/AddGamePoorManager.h"
#include "game/progress/EffectPools.h"
#include "support/TestApp.h"

namespace {

// How many entries of each value a list holds.
std::map<int, int> Histogram(const std::vector<int>& list) {
    // operator[] creates a missing key at zero before the increment, so a value that never occurs
    // has no key at all. The expected maps must therefore leave it out; a key with a zero count
    // would make the comparison fail.
    std::map<int, int> h;
    for (int v : list) ++h[v];
    return h;
}

// Each test gets a fresh app, so read positions and pool contents start anew. The tests drive the
// bullet manager by direct calls, and only SetUp runs a frame.
class BulletScheduleTest : public ::testing::Test {
protected:
    // A game manager, a bullet manager with its bullet pool and an emit point at (1, -3).
    void SetUp() override {
        app = test::MakeApp([](engine::Scene& s) {
            engine::GameObject& gameManager = s.CreateObject(game::contract::GAME_MANAGER_NAME);
            game::AddGamePoorManager(gameManager);
            gameManager.AddComponent<game::CoinPools>();
            engine::GameObject& bullet = s.CreateTemplate("Bullet");
            // The lane test depends on this sprite, since its width is part of the distance
            // between two lanes.
            bullet.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{.sprite = "car_bullet"});
            bullet.AddComponent<game::Bullet>();
            auto& pool = s.CreateObject("BulletsPool").AddComponent<game::BulletsPool>();
            pool.bulletObj = &bullet;
            // Two is smaller than the volleys of five and three emitted below, so one test can
            // watch the pool grow and another can watch it run dry.
            pool.pooledAmount = 2;
            s.CreateObject(game::contract::EMIT_POS_NAME).GetTransform().SetPosition({1.0f, -3.0f, 0.0f});
            s.CreateObject(game::contract::BATTLE_CONTROLLER_NAME).AddComponent<game::BulletManager>().bulletTemplate = &bullet;
        });
        // The lookups follow one frame, by which time the pool holds its two bullets. The locked
        // pool test counts on that, as it sets the lock only afterwards.
        app->RunFrame();
        manager = game::EffectPools::Live();
        bullets = engine::GameObject::Find(game::contract::BATTLE_CONTROLLER_NAME)->GetComponent<game::BulletManager>();
    }

    // The manager's values are set first because the rebuild turns them into both lists. The
    // multiplier scales the bullet total: rate 10 with multiplier 5 gives 50 damage entries. The
    // read positions are left alone, so a test that schedules twice carries on from where it was.
    void Schedule(int fireRate, float damage, int multiplier = 1) {
        manager->SetBulletNumberPerSecond(fireRate);
        manager->bulletDamage = damage;
        bullets->CaculateBulletList(multiplier);
    }

    std::unique_ptr<engine::App> app;
    game::EffectPools* manager = nullptr;
    game::BulletManager* bullets = nullptr;
};

TEST_F(BulletScheduleTest, FireRateAndDamageBecomeCountAndDamageLists) {
    struct Case {
        int rate;
        int multiplier;
        std::map<int, int> counts; // bullets per volley → entries
        // One entry per bullet, rate times multiplier, up to 224.
        int damageEntries;
        std::map<int, int> damages;
    };
    // When sixteen does not divide the total, the count list has sixteen entries that add up to
    // it: 33 is 15 x 2 + 3, and 50 is 14 x 3 + 2 x 4. When it does divide, one entry is enough: 32
    // gives a single 2. At 230 the volley stays at 14 and the six bullets over 224 become six
    // damage entries of 2, so the damage still adds up to 218 + 12 = 230.
    const Case cases[] = {
        {3, 1, {{1, 1}}, 3, {{1, 3}}},                 // a new player: one bullet a volley
        {15, 1, {{1, 1}}, 15, {{1, 15}}},
        {16, 1, {{1, 1}}, 16, {{1, 16}}},              // the first band's bound itself
        {17, 1, {{1, 15}, {2, 1}}, 17, {{1, 17}}},     // one more: sixteen volleys share it
        {32, 1, {{2, 1}}, 32, {{1, 32}}},
        {33, 1, {{2, 15}, {3, 1}}, 33, {{1, 33}}},
        {10, 5, {{3, 14}, {4, 2}}, 50, {{1, 50}}},     // a revival with multiplier 5
        {223, 1, {{13, 1}, {14, 15}}, 223, {{1, 223}}},
        {224, 1, {{14, 1}}, 224, {{1, 224}}},          // the widest volley
        {230, 1, {{14, 1}}, 230, {{1, 224}, {2, 6}}},  // beyond it, extra damage instead
    };
    for (const Case& c : cases) {
        Schedule(c.rate, 1.0f, c.multiplier);
        EXPECT_EQ(Histogram(bullets->bulletColsList), c.counts) << "rate " << c.rate << " x" << c.multiplier;
        EXPECT_EQ(static_cast<int>(bullets->willEmitBulletInfoList.size()), c.damageEntries) << "rate " << c.rate;
        EXPECT_EQ(Histogram(bullets->willEmitBulletInfoList), c.damages) << "rate " << c.rate;
    }
    // The histograms lose the order of the entries, so this looks at the front of the list itself.
    // Seven entries show the six doubled ones and the first plain one after them.
    Schedule(230, 1.0f);
    EXPECT_EQ(std::vector<int>(bullets->willEmitBulletInfoList.begin(), bullets->willEmitBulletInfoList.begin() + 7),
              (std::vector<int>{2, 2, 2, 2, 2, 2, 1})) << "the first six entries are doubled";
}

TEST_F(BulletScheduleTest, DamageIsTruncatedFromTheSinglePrecisionUpgradeSum) {
    float damage = 1.0f;
    // The sum has to be built by repeated addition, because each step rounds. A single 1 + 20 *
    // 0.1f in single precision rounds to exactly 3 and would hide the truncation to 2.
    for (int i = 0; i < 20; ++i) damage += 0.1f; // twenty upgrades: just below 3
    Schedule(3, damage);
    EXPECT_EQ(bullets->willEmitBulletInfoList.front(), 2);
    Schedule(3, damage + 0.1f);
    EXPECT_EQ(bullets->willEmitBulletInfoList.front(), 3);
}

TEST_F(BulletScheduleTest, ListsWrapBeforeTheirLastEntry) {
    Schedule(17, 1.0f);
    const std::vector<int> counts = bullets->bulletColsList;
    ASSERT_EQ(counts.size(), 16u);
    std::vector<int> read;
    // Thirty reads are two full passes of fifteen. The list has sixteen entries, but read 15 is
    // back at entry 0, so entry 15 is never used.
    for (int i = 0; i < 30; ++i) read.push_back(bullets->GetBulletNumber());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(read[static_cast<size_t>(i)], counts[static_cast<size_t>(i % 15)]) << "volley " << i;

    // A damage list of three: only the first two entries are read.
    Schedule(3, 1.0f);
    // Three different values written over the built list show which entry each read took; the
    // scheduled ones are all 1.
    bullets->willEmitBulletInfoList = {7, 8, 9};
    // The calls stand in a braced list, which C++ evaluates from left to right. As plain function
    // arguments their order would not be fixed.
    EXPECT_EQ((std::vector<int>{bullets->GetBulletDamage(), bullets->GetBulletDamage(), bullets->GetBulletDamage()}),
              (std::vector<int>{7, 8, 7}));
}

TEST_F(BulletScheduleTest, ARebuildToAShorterListGivesOneBulletAndStartsOver) {
    Schedule(17, 1.0f);
    for (int i = 0; i < 7; ++i) bullets->GetBulletNumber();
    ASSERT_EQ(bullets->numberReadIndex, 7);
    // Rate 3 leaves a list of one entry, so position 7 now lies past its end. The next read has to
    // notice this before indexing; it answers 1 and puts the position back to 0.
    Schedule(3, 1.0f);
    EXPECT_EQ(bullets->numberReadIndex, 7) << "a rebuild keeps the read position";
    EXPECT_EQ(bullets->GetBulletNumber(), 1);
    EXPECT_EQ(bullets->numberReadIndex, 0);
}

TEST_F(BulletScheduleTest, AVolleyStartsAtTheMouthAndSpreadsIntoLanesCentreFirst) {
    // The bullet art is 14 px wide: the pitch is 0.04 + 0.14.
    const float p = 0.18f;
    game::BulletsPool& pool = *game::BulletsPool::bulletsPoolInstance.Get();
    // The live list is read afresh on each call. No frame runs between emitting and reading, so
    // the bullets are still at the mouth and only their target x tells the lanes apart.
    auto lanes = [&pool] {
        std::vector<float> xs;
        for (game::Bullet* b : pool.aLiveBullets) {
            EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 1.0f);
            EXPECT_FLOAT_EQ(b->GetTransform().Position().y, -3.0f);
            xs.push_back(b->bulletInfo.targetPosX);
        }
        return xs;
    };
    bullets->EmitBullets(5);
    const std::vector<float> five = lanes();
    const std::vector<float> fiveExpected{1.0f, 1.0f + p, 1.0f - p, 1.0f + 2 * p, 1.0f - 2 * p};
    ASSERT_EQ(five.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(five[i], fiveExpected[i], 1e-5f) << "bullet " << i;
    EXPECT_EQ(pool.pooledObjects.size(), 5u) << "an unlocked pool grows to the volley";

    // The loop walks a copy because giving a bullet back takes it out of the live list, which
    // would upset an iteration over that list.
    for (game::Bullet* b : std::vector<game::Bullet*>(pool.aLiveBullets)) game::CoinPools::Live()->SaveBullet(*b);
    bullets->EmitBullets(2);
    const std::vector<float> two = lanes();
    ASSERT_EQ(two.size(), 2u);
    // An even volley has no centre lane: two bullets aim half a pitch to either side, at 1.09 and
    // 0.91.
    EXPECT_NEAR(two[0], 1.0f + p / 2, 1e-5f);
    EXPECT_NEAR(two[1], 1.0f - p / 2, 1e-5f);
    EXPECT_EQ(pool.pooledObjects.size(), 5u) << "returned bullets are used again";
}

TEST_F(BulletScheduleTest, ALockedEmptyPoolSkipsBulletsAndSaysSoOnce) {
    game::BulletsPool& pool = *game::BulletsPool::bulletsPoolInstance.Get();
    pool.lockPoolSize = true;
    // Warnings logged during setup would otherwise be included in the count checked at the end.
    engine::Log::ResetCounts();
    bullets->EmitBullets(3);
    bullets->EmitBullets(3);
    EXPECT_EQ(pool.aLiveBullets.size(), 2u);
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
    // The first volley uses both bullets and skips one, the second finds none and skips all three:
    // 1 + 3 = 4. Only the first skip logs a warning.
    EXPECT_EQ(bullets->bulletsSkipped, 4);
    EXPECT_EQ(engine::Log::WarningCount(), 1);
}

// The pool is tested alone here, with no game manager or bullet manager in the scene.
TEST(BulletPoolSearch, ReusesFromWhereItLastFoundOne) {
    auto app = test::MakeApp([](engine::Scene& s) {
        engine::GameObject& bullet = s.CreateTemplate("Bullet");
        bullet.AddComponent<game::Bullet>();
        auto& pool = s.CreateObject("BulletsPool").AddComponent<game::BulletsPool>();
        pool.bulletObj = &bullet;
        pool.pooledAmount = 3;
    });
    app->RunFrame();
    game::BulletsPool& pool = *game::BulletsPool::bulletsPoolInstance.Get();
    std::vector<game::Bullet*> all = pool.pooledObjects;
    ASSERT_EQ(all.size(), 3u);
    game::Bullet* first = pool.GetPooledObject();
    // The test switches each bullet on itself, standing in for a caller that puts it to use.
    first->GetGameObject().SetActive(true);
    game::Bullet* second = pool.GetPooledObject();
    second->GetGameObject().SetActive(true);
    EXPECT_EQ(first, all[0]);
    EXPECT_EQ(second, all[1]);
    // The first bullet is free again, so a search from the front would return it. Getting the
    // third shows that the search goes on from the last find.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), all[2]) << "the search starts after the last one found";
}

} // namespace
