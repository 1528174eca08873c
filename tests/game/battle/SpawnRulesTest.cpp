// How much a spawn plans and what the new stones carry: the spawn sequence at the last
// eight weight, the map stones' live-weight minimum by level, and the boss HP multiplier.

#include <string>
#include <vector>

#include "game/battle/BattleFixture.h"

namespace {

using game::EGameState;
using game::ELevelType;
using game::EStoneSizeType;
using game::LevelModel;
using game::LevelModelDef;
using test::BattleTest;

// With at most eight weight left the sequence plans exactly what is left, whatever the
// live-weight maximum says; from nine on it fills up to the maximum.
TEST_F(BattleTest, TheLastEightWeightIsPlannedFromWhatRemains) {
    Make(20);
    const struct {
        int total, broken, maxExpBall;
        int firstWeight;
        std::vector<EStoneSizeType> queued;
    } cases[] = {
        {8, 0, 5, 8, {}},                        // 8 left: one huge stone, above the maximum of 5
        {9, 0, 5, 4, {EStoneSizeType::E_Small}}, // 9 left: up to the maximum, 4 + 1
        {20, 12, 5, 8, {}},
        {20, 11, 5, 4, {EStoneSizeType::E_Small}},
        // The queue is cut to what is left after the first stone: 3 → centre + small.
        {20, 13, 12, 4, {EStoneSizeType::E_Center, EStoneSizeType::E_Small}},
        {11, 0, 12, 8, {EStoneSizeType::E_Center, EStoneSizeType::E_Small}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total) + " broken " + std::to_string(c.broken) + " max " +
                     std::to_string(c.maxExpBall));
        LevelModelDef def;
        def.totalExp = c.total;
        battle->currentLevelModel = std::make_shared<LevelModel>(def);
        battle->currentLevelModel->maxExpBall = c.maxExpBall;
        battle->breakedNumber = c.broken;
        battle->stoneNumber = 0;
        battle->extraStones.clear();
        stones->ClearAll();
        battle->GoSpawnSequece();
        EXPECT_EQ(battle->stoneNumber, c.firstWeight);
        EXPECT_EQ(stones->ALiveStones().size(), 1u);
        EXPECT_EQ(std::vector<EStoneSizeType>(battle->extraStones.begin(), battle->extraStones.end()), c.queued);
    }
}

// A queued map stone enters only while the live weight is below the level's minimum; with
// a weight of 2 on the field, that is only where the minimum is 3.
TEST_F(BattleTest, MapStonesWaitForTheLiveWeightMinimumOfTheirLevel) {
    const struct {
        int level;
        int minimum;
    } cases[] = {{9, 2}, {10, 3}, {12, 3}, {15, 3}, {16, 2}, {1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        Make(c.level);
        battle->RestoreGameState();
        battle->SetGameState(EGameState::GameBattle);
        EXPECT_EQ(battle->lowMapStonesMiniment, c.minimum);
        battle->lowMapStones.clear();
        battle->lowMapStones.push_back(EStoneSizeType::E_Small);
        battle->extraStones.clear();
        battle->stoneNumber = 2;
        test::RunFrames(*app, 200);
        const bool entered = c.minimum > 2;
        EXPECT_EQ(battle->lowMapStones.empty(), entered);
        EXPECT_EQ(stones->ALiveStones().size(), entered ? 1u : 0u);
        EXPECT_EQ(battle->stoneNumber, entered ? 3 : 2);
    }
}

// HP range fixed at 1× and hurt 10: every stone draws trunc(10) + 1 = 11, and only a boss
// level's stones are multiplied by the boss factor 3.
TEST_F(BattleTest, OnlyABossLevelMultipliesTheHpOfItsStones) {
    const struct {
        int level;
        ELevelType type;
        int hp;
    } cases[] = {
        {7, ELevelType::Boss, 33}, {7, ELevelType::BossAndBrask, 11}, {7, ELevelType::Normal, 11},
        {7, ELevelType::Brask, 11}, {5, ELevelType::Boss, 33}, // on a map level a boss draws too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " type " + std::to_string(static_cast<int>(c.type)));
        Make(c.level);
        battle->RestoreGameState();
        battle->SetGameState(EGameState::GameBattle);
        manager->currentLevelType = c.type;
        manager->bossHpMulti = 3;
        LevelModelDef def;
        def.totalExp = 40;
        def.expInterval = {100};
        def.minHpDegreen = {1.0f};
        def.maxHpDegreen = {1.0f};
        def.minExpBallInterval = {1};
        def.maxExpBallInterval = {8};
        def.levelType = c.type;
        battle->currentLevelModel = std::make_shared<LevelModel>(def);
        battle->currentLevelModel->FlushData(0);
        battle->hurtValue = 10.0f;
        for (int i = 0; i < 6; ++i) battle->SpawnStone(EStoneSizeType::E_Small);
        ASSERT_EQ(stones->ALiveStones().size(), 6u);
        for (const auto& s : stones->ALiveStones()) EXPECT_EQ(s->GetStoneModel().CurrentHp(), c.hp);
    }
}

} // namespace
