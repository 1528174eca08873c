// What a stone carries and what its hits and breaks count: the coin budget of a new stone,
// a hit on the rim found inside a batched run of bullets, and the combo clock at a break.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/battle/BattleFixture.h"
#include "game/player/Bullet.h"
#include "game/player/BulletInfo.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"

namespace {

using game::ECoinType;
using game::EStoneSizeType;
using game::Stone;
using game::StoneManager;
using test::BattleTest;

int BudgetUnits(const std::vector<ECoinType>& coins) {
    int units = 0;
    for (ECoinType t : coins) {
        switch (t) {
        case ECoinType::E_CoinType_A: units += 1; break;
        case ECoinType::E_CoinType_B: units += 5; break;
        case ECoinType::E_CoinType_C: units += 10; break;
        case ECoinType::E_CoinType_D: units += 20; break;
        case ECoinType::E_CoinType_E: units += 100; break;
        }
    }
    return units;
}

// The budget is coin factor × HP × size multiplier × in-battle coin gain, truncated.
TEST_F(BattleTest, ANewStonesCoinBudgetFollowsItsHpSizeAndTheCoinGain) {
    const struct {
        EStoneSizeType size;
        int hp;
        float factor, gain;
        int units;
    } cases[] = {
        {EStoneSizeType::E_Small, 12, 1.0f, 1.0f, 12},
        {EStoneSizeType::E_Small, 12, 1.0f, 2.0f, 24},
        {EStoneSizeType::E_Small, 12, 1.5f, 1.0f, 18},
        {EStoneSizeType::E_Center, 12, 1.0f, 1.0f, 24},
        {EStoneSizeType::E_Huge, 12, 1.0f, 1.0f, 48},
        {EStoneSizeType::E_Small, 10, 1.0f, 1.1f, 11}, // one coin-gain upgrade
        {EStoneSizeType::E_Small, 7, 0.1f, 1.0f, 0},   // 0.7 truncates to nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.size)) + " hp " + std::to_string(c.hp) + " factor " +
                     std::to_string(c.factor) + " gain " + std::to_string(c.gain));
        Make();
        battle->coinDegreem = c.factor;
        manager->onLineCoinGainDegreen = c.gain;
        Stone& fresh = MakeStone(c.size, c.hp, {0.0f, 0.0f, 0.0f}, /*sliding=*/true);
        EXPECT_EQ(BudgetUnits(fresh.spawnCoinList), c.units);
        Stone& child = MakeStone(c.size, c.hp, {1.0f, 0.0f, 0.0f});
        EXPECT_TRUE(child.spawnCoinList.empty()) << "a split child gets its coins from its parent";
    }
}

// The scan tests bullets eight at a time before it looks at them one by one; a bullet on
// the very rim of a stone must be found there as it is by the single-bullet test.
TEST_F(BattleTest, ABulletOnTheRimIsAHitInsideABatchOfEight) {
    Make();
    game::BulletsPool& pool = MakeBulletsPool();
    Stone& stone = MakeStone(EStoneSizeType::E_Huge, 1000, {0.0f, 0.0f, 0.0f});
    stones->PauseAllStones();
    const float r = stone.currentStoneRadius;
    ASSERT_GT(r, 0.4f);
    // Straight above the stone the offset from the bullet's box to the centre can square to
    // r² itself: find that place float by float with the test's own arithmetic.
    engine::Vec2 top{0.0f, r + 0.002f - 1e-4f};
    for (int i = 0; i < 1 << 16; ++i, top.y = std::nextafter(top.y, 10.0f)) {
        const float ey = -0.002f - (0.0f - top.y);
        if (ey * ey == r * r) break;
    }
    {
        const float ey = -0.002f - (0.0f - top.y);
        ASSERT_EQ(ey * ey, r * r) << "a place exactly on the rim";
    }
    // To the side no float lands exactly on it; take the farthest place the single-bullet
    // test still calls a hit, and the next float beyond it.
    auto farthest = [r](float dir) {
        float x = dir * (2.0f * r - 0.4f - 1e-4f);
        while (StoneManager::IsCollistion({0.0f, 0.0f}, r, {std::nextafter(x, dir * 10.0f), 0.0f})) x = std::nextafter(x, dir * 10.0f);
        return engine::Vec2{x, 0.0f};
    };
    const engine::Vec2 right = farthest(1.0f), left = farthest(-1.0f);
    const engine::Vec2 past{std::nextafter(right.x, 10.0f), 0.0f};
    const engine::Vec2 above{0.0f, std::nextafter(top.y, 10.0f)};

    const struct {
        int count;    // bullets in flight
        int position; // of the one at the rim
        engine::Vec2 at;
        bool hit;
    } cases[] = {
        {8, 0, right, true}, {8, 7, right, true}, {8, 3, left, true}, {8, 5, top, true}, {16, 8, right, true},
        {16, 15, top, true}, {8, 4, past, false}, {8, 6, above, false}, {5, 2, right, true}, // a short run is tested one by one
    };
    int hp = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " bullets, rim at " + std::to_string(c.position) + (c.hit ? "" : " (past)"));
        for (int i = 0; i < c.count; ++i) {
            Fire(pool, i == c.position ? c.at : engine::Vec2{3.0f, 0.0f}, 5);
        }
        stones->OnUpdate();
        if (c.hit) hp -= 5;
        EXPECT_EQ(stone.GetStoneModel().CurrentHp(), hp);
        EXPECT_EQ(pool.aLiveBullets.size(), static_cast<size_t>(c.hit ? c.count - 1 : c.count));
        for (game::Bullet* b : std::vector<game::Bullet*>(pool.aLiveBullets)) game::CoinPools::Live()->SaveBullet(*b);
        pool.aLiveBullets.clear();
    }
}

// Every break restarts the combo clock, a quick one and a slow one alike.
TEST_F(BattleTest, EveryBreakRestartsTheComboClock) {
    Make();
    for (const float since : {0.5f, 0.99f, 1.0f, 1.5f, 30.0f}) {
        SCOPED_TRACE(since);
        stones->comboTime = 1.0f;
        stones->comboTimer = since;
        battle->stoneNumber = 1;
        Stone& stone = MakeStone(EStoneSizeType::E_Small, 1, {0.0f, 0.0f, 0.0f});
        stones->comboTimer = since; // its start frame counted on
        stone.BulletDamage({0.0f, -1.0f, 0.0f}, 1);
        ASSERT_TRUE(stone.isDied);
        EXPECT_EQ(stones->comboTimer, 0.0f);
        test::RunFrames(*app, 1);
        EXPECT_GT(stones->comboTimer, 0.0f) << "and counts again from there";
        EXPECT_LT(stones->comboTimer, 0.1f);
    }
}

} // namespace
