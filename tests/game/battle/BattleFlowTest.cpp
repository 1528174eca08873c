// The battle's state machine, spawning and the end of a level, in the real scene with the
// screens replaced by recorders.

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/TuningFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

using game::EGameState;
using game::ELevelType;
using game::EStoneSizeType;
using game::LevelModel;
using game::LevelModelDef;
using test::BattleTest;
namespace contract = game::contract;

// Builds a level model with a chosen target weight and leaves the other definition fields at their
// defaults. Tests put it in the battle's currentLevelModel, so their sums do not depend on the
// real level tables.
std::shared_ptr<LevelModel> ModelOfWeight(int total) {
    LevelModelDef def;
    def.totalExp = total;
    return std::make_shared<LevelModel>(def);
}

// Each line is the bottom line plus a whole number of small radii: 9 for small, 11 for center, 14
// for large and 19 for huge. The small line, for example, is -4.7 + 9 * 0.3 = -2.0. A change to
// the radius or the bottom line moves all four.
TEST_F(BattleTest, LinesStandOnTheBottomLineInSmallRadii) {
    Make();
    EXPECT_FLOAT_EQ(battle->stoneRadius, 0.3f);
    EXPECT_FLOAT_EQ(battle->playerBottomLineY, -4.7f);
    EXPECT_NEAR(battle->SmallLineY(), -2.0f, 1e-5f);
    EXPECT_NEAR(battle->CenterLineY(), -1.4f, 1e-5f);
    EXPECT_NEAR(battle->LargeLineY(), -0.5f, 1e-5f);
    EXPECT_NEAR(battle->HugeLineY(), 1.0f, 1e-5f);
}

// The plan is greedy. It takes the largest stone that still fits, with weights 8, 4, 2 and 1,
// until it reaches the maximum or the weight left in the level. A maximum of 15 gives 8 + 4 + 2 +
// 1. The first stone enters at once and the rest wait in extraStones, largest first.
TEST_F(BattleTest, TheSpawnSequenceFillsUpToTheMaximumWithTheLargestStones) {
    Make(20);
    const struct {
        int total, broken, live, maxExpBall;
        int firstWeight; // 0: nothing spawned
        std::vector<EStoneSizeType> queued;
    } cases[] = {
        {20, 0, 0, 12, 8, {EStoneSizeType::E_Large}},
        {20, 0, 0, 5, 4, {EStoneSizeType::E_Small}},
        {20, 15, 0, 12, 4, {EStoneSizeType::E_Small}}, // 5 left: exactly 5 planned
        {20, 20, 0, 12, 0, {}},                        // nothing left
        {20, 0, 6, 6, 1, {}},                          // no room: one small stone, nothing queued
        {30, 0, 0, 15, 8, {EStoneSizeType::E_Large, EStoneSizeType::E_Center, EStoneSizeType::E_Small}},
    };
    // All cases share one scene, so every figure the plan reads is set again and the leftover
    // queue and stones are cleared. The live weight is only a number here with no stones behind
    // it, which is why the list holds just the one new stone, or none.
    for (const auto& c : cases) {
        battle->currentLevelModel = ModelOfWeight(c.total);
        battle->currentLevelModel->maxExpBall = c.maxExpBall;
        battle->breakedNumber = c.broken;
        battle->stoneNumber = c.live;
        battle->extraStones.clear();
        stones->ClearAll();
        battle->GoSpawnSequece();
        // Only the stone that entered counts towards the live weight. Queued stones are not added
        // yet: with a maximum of 12 the number rises by 8, not by 12.
        EXPECT_EQ(battle->stoneNumber, c.live + c.firstWeight) << "total " << c.total << " max " << c.maxExpBall;
        EXPECT_EQ(stones->ALiveStones().size(), c.firstWeight ? 1u : 0u);
        EXPECT_EQ(std::vector<EStoneSizeType>(battle->extraStones.begin(), battle->extraStones.end()), c.queued)
            << "total " << c.total << " broken " << c.broken << " max " << c.maxExpBall;
    }
}

// The spawn timer enters the battle at 100 instead of zero, so the first stone comes after far
// fewer frames than the 130 that separate later ones.
TEST_F(BattleTest, MapStonesEnterOn31stBattleFrameThenOnly130FramesApartBelowTheMinimum) {
    Make(3);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    ASSERT_EQ(battle->lowMapStones.size(), 7u);
    ASSERT_EQ(battle->lowMapStonesMiniment, 2);
    std::vector<int> spawnFrames;
    size_t seen = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        test::RunFrames(*app, 1);
        // Only growth of the list is recorded, and the highest size seen is never lowered. The
        // frame numbers count from the first frame after the battle state was set.
        if (stones->ALiveStones().size() > seen) {
            seen = stones->ALiveStones().size();
            spawnFrames.push_back(frame);
        }
    }
    // A small stone (live weight 1 < 2) lets the large one in 130 frames later; with 5 on
    // the field nothing more enters.
    EXPECT_EQ(spawnFrames, (std::vector<int>{31, 161}));
    EXPECT_EQ(battle->stoneNumber, 5);
}

// Sixty frames is well past frame 31, when the first map stone would otherwise enter, so an empty
// field shows that the flag held it back. The lost flag is cleared before the won flag is set, so
// each one is tested alone.
TEST_F(BattleTest, AWonOrLostBattleNeitherSpawnsNorCountsTheTimer) {
    Make(3);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    battle->isLosed = true;
    test::RunFrames(*app, 60);
    EXPECT_EQ(battle->spawnStoneTimer, 100);
    EXPECT_TRUE(stones->ALiveStones().empty());
    battle->isLosed = false;
    battle->isWined = true;
    test::RunFrames(*app, 60);
    EXPECT_EQ(battle->spawnStoneTimer, 100);
}

TEST_F(BattleTest, BreakingTheTargetWeightWinsAndAdvancesTheLevel) {
    Make(7);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    battle->score = 120;
    // Weight is credited directly instead of by breaking stones. The win is noticed in the next
    // frame's update, so one frame must run before the state changes.
    battle->breakedNumber = battle->currentLevelModel->mTotalExp;
    test::RunFrames(*app, 1);
    EXPECT_EQ(battle->GameState(), EGameState::GameWin);
    EXPECT_TRUE(battle->isWined);
    // The saved level already points at the next one, while the win panel below still receives 7,
    // the level just won.
    EXPECT_EQ(manager->currentLevelIndex, 8);
    EXPECT_EQ(CallsOf(contract::WIN_PANEL_PATH, "ShowPanel"), (std::vector<std::string>{"120,0"}));
    EXPECT_EQ(CallsOf(contract::WIN_PANEL_PATH, "UpdatePanel"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(CallsOf(contract::BATTLE_UPGRADE_PANEL_PATH, "MoveIn").size(), 1u);
    // The recorder prints the float volume to nine digits, so 0.8 appears as its nearest float
    // value.
    EXPECT_EQ(CallsOf(contract::AUDIO_MANAGER_NAME, "PlayNormalSound"), (std::vector<std::string>{"win,0.800000012"}));
    EXPECT_EQ(battle->levelsWon, 1);
}

// A theme unlocks when the saved level is a multiple of five and at least 10, and the stored theme
// is still below 10. Level 50 lifts theme 9 to 10, but level 55 finds 10 stored and changes
// nothing.
TEST_F(BattleTest, EveryFifthLevelFromTenUnlocksTheNextTheme) {
    Make();
    const struct {
        int savedLevel;
        int storedTheme;
        bool unlocks;
    } cases[] = {{10, 1, true}, {5, 1, false}, {11, 1, false}, {0, 1, false}, {50, 9, true}, {55, 10, false}};
    for (const auto& c : cases) {
        calls.clear();
        // An earlier case may have raised this flag, so it is lowered to give every case the same
        // start.
        battle->theLvUnLockedThem = false;
        manager->currentLevelIndex = c.savedLevel;
        manager->unLockedThemIndex = c.storedTheme;
        EXPECT_EQ(battle->CheckUnLockThemMap(), c.unlocks) << "level " << c.savedLevel;
        EXPECT_EQ(manager->unLockedThemIndex, c.unlocks ? c.storedTheme + 1 : c.storedTheme);
        // The stored value is checked only after an unlock, because in the other cases the key may
        // still hold what an earlier case saved. The default of -1 makes a missing key fail the
        // check.
        if (c.unlocks) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::UN_LOCAKED_THEM_INDEX.name, -1), c.storedTheme + 1) << "level " << c.savedLevel;
        }
        EXPECT_EQ(CallsOf(contract::UNLOCK_THEME_PANEL_PATH, "ShowPanel").size(), c.unlocks ? 1u : 0u);
    }
}

TEST_F(BattleTest, TwoRevivalsAreOfferedThenTheLosePanelOpens) {
    Make(7);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    game::Stone& stone = MakeStone(EStoneSizeType::E_Small, 9, {0.0f, 2.0f, 0.0f});
    for (int hit = 0; hit < 2; ++hit) {
        battle->Lose();
        EXPECT_TRUE(battle->isLosed);
        EXPECT_FALSE(stone.isAlive) << "stones freeze while the offer is up";
        ASSERT_EQ(CallsOf(contract::DIE_PANEL_PATH, "ShowDiePanel").size(), static_cast<size_t>(hit + 1));
        // The recorded argument is the revival count, a comma and the normalMulti flag. Comparing
        // two characters checks the count, "0," and then "1,", and leaves the flag open.
        EXPECT_EQ(CallsOf(contract::DIE_PANEL_PATH, "ShowDiePanel").back().substr(0, 2), std::to_string(hit) + ",");
        battle->Revival();
        EXPECT_FALSE(battle->isLosed);
        EXPECT_TRUE(stone.isAlive);
        EXPECT_EQ(battle->revivalTime, hit + 1);
    }
    // Read just before the third loss, so the check does not depend on what the two revived losses
    // did to the counter.
    const int deathsBefore = manager->curreltLvDieNumber;
    battle->Lose();
    EXPECT_EQ(CallsOf(contract::DIE_PANEL_PATH, "ShowDiePanel").size(), 2u) << "no third offer";
    EXPECT_EQ(CallsOf(contract::LOSE_PANEL_PATH, "ShowPanel").size(), 1u);
    EXPECT_FALSE(manager->isDied);
    EXPECT_EQ(manager->curreltLvDieNumber, deathsBefore + 1);
    EXPECT_EQ(battle->levelsLost, 1);
}

// Declining uses up the offer, so revivalTime goes from 0 to 1 although nobody was revived. It
// also sets isDied, which the loss after two revivals leaves false.
TEST_F(BattleTest, DecliningTheRevivalLosesTheLevelAndKeepsItsHurt) {
    Make(7);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    battle->Lose();
    battle->ShowOverPage();
    EXPECT_TRUE(battle->isLosed);
    EXPECT_TRUE(manager->isDied);
    EXPECT_EQ(battle->revivalTime, 1);
    EXPECT_EQ(CallsOf(contract::LOSE_PANEL_PATH, "ShowPanel").size(), 1u);
    // Taken before the damage is quadrupled, so a hurt worked out afresh from the bullet damage
    // would show up as a difference.
    const float hurt = battle->hurtValue;
    manager->bulletDamage *= 4.0f; // an upgrade bought meanwhile does not change the retry
    battle->RestoreGameState();
    EXPECT_FLOAT_EQ(battle->hurtValue, hurt);
}

// The message is split at commas and its second field decides. Further fields are ignored, and a
// message with no second field, or an empty one, leaves the state alone.
TEST_F(BattleTest, OnlyTheWinInterstitialsClosedMessageMovesToTheNextDrag) {
    Make();
    const struct {
        const char* message;
        bool moves;
    } cases[] = {
        {"ok,INSTITIAL_WIN", true}, {"1,INSTITIAL_WIN,extra", true}, {"ok,INSTITIAL_REVIVAL", false},
        {"INSTITIAL_WIN", false}, {"", false}, {",", false},
    };
    for (const auto& c : cases) {
        // A matching message leaves the battle in ReGame, so the state is put back before each
        // case.
        battle->SetGameState(EGameState::GameBattle);
        battle->WinInstitialAdClosed(c.message);
        EXPECT_EQ(battle->GameState(), c.moves ? EGameState::ReGame : EGameState::GameBattle) << "'" << c.message << "'";
    }
}

// The bonus is coins * target / broken in whole numbers: 40 * 20 / 10 = 80, and 10 * 20 / 3 is cut
// down to 66. With nothing broken the result is 0, so there is no division by zero.
TEST_F(BattleTest, TheAdvertisementBonusScalesTheLevelsCoinsToAFullLevel) {
    Make();
    battle->currentLevelModel = ModelOfWeight(20);
    const struct {
        int broken, coins, bonus;
    } cases[] = {{10, 40, 80}, {0, 40, 0}, {20, 33, 33}, {3, 10, 66}};
    for (const auto& c : cases) {
        battle->breakedNumber = c.broken;
        battle->lvCoin = c.coins;
        EXPECT_EQ(battle->GetWatchAdGainCoin(), c.bonus) << c.broken << " broken";
    }
}

// The broken weight, map stones and revival count are all disturbed first, so the values checked
// afterwards can only come from the restart. Seven is the number of map stones level 3 begins
// with.
TEST_F(BattleTest, ARestartBuildsAFreshLevelModelAndWaitsInPreparation) {
    Make(3);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    const LevelModel* before = battle->currentLevelModel.get();
    battle->breakedNumber = 6;
    battle->lowMapStones.clear();
    battle->revivalTime = 2;
    battle->ReStart();
    EXPECT_EQ(battle->GameState(), EGameState::GamePre);
    EXPECT_NE(battle->currentLevelModel.get(), before);
    EXPECT_EQ(battle->breakedNumber, 0);
    EXPECT_EQ(battle->revivalTime, 0);
    EXPECT_EQ(battle->lowMapStones.size(), 7u);
}

TEST_F(BattleTest, LevelOneShowsItsCardFor140FramesABossLevelNone) {
    const struct {
        int level;
        ELevelType type;
        int cardFrames; // 0: straight to preparation
    } cases[] = {{1, ELevelType::Normal, 140}, {2, ELevelType::Normal, 140}, {3, ELevelType::Normal, 0}, {1, ELevelType::Boss, 0}};
    for (const auto& c : cases) {
        Make(c.level);
        manager->currentLevelType = c.type;
        battle->currentLevelIndex = c.level;
        battle->SetGameState(EGameState::GameGuideStart);
        int frames = 0;
        // The loop body runs at least once because the state was just set, so a level without a
        // card counts one frame, not zero. The limit of 500 ends the test if the state never moves
        // on.
        while (battle->GameState() == EGameState::GameGuideStart && frames < 500) {
            test::RunFrames(*app, 1);
            ++frames;
        }
        EXPECT_EQ(frames, c.cardFrames ? c.cardFrames : 1) << "level " << c.level;
        EXPECT_EQ(CallsOf(contract::GUIDE_MANAGER_NAME, "ShowGuidePanel").size(), c.cardFrames ? 1u : 0u);
        if (c.cardFrames) {
            EXPECT_EQ(CallsOf(contract::GUIDE_MANAGER_NAME, "HidenGuidePanel"), (std::vector<std::string>{c.level == 1 ? "0" : "1"}));
        }
    }
}

// After the win of level 1 or 2 the battle asks for the upgrade tutorial and waits for it;
// a scene without the tutorial (its screen gone, and its subscription with it) moves on.
TEST_F(BattleTest, TheUpgradeTutorialIsAskedForAfterLevelsOneAndTwoAndItsAbsenceDoesNotStall) {
    // The recorder answers the request by setting its shown flag, which keeps the battle waiting
    // in GameGuideEnd. Without the screen nobody sets the flag, and the battle goes on to
    // CollectBossIcon.
    const struct {
        int level;
        bool tutorial;
        const char* step;     // the step asked for
        EGameState after;     // the state one frame later
    } cases[] = {{1, true, "ShowFirstUpgradeGuide", EGameState::GameGuideEnd},
                 {2, true, "ShowSecondUpgreadeGuide", EGameState::GameGuideEnd},
                 {1, false, nullptr, EGameState::CollectBossIcon}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorial ? " with" : " without") + " the tutorial");
        Make(c.level);
        if (!c.tutorial) {
            engine::Destroy(*battle->GetGameObject().GetScene().FindByPath(contract::UPGRADE_GUIDE_PATH, false));
            test::RunFrames(*app, 1);
            calls.clear();
        }
        // GameGuideEnd is entered directly instead of through a win, so the level and the guide
        // flag are put in place by hand first.
        battle->currentLevelIndex = c.level;
        battle->isShowGuideState = false;
        battle->SetGameState(EGameState::GameGuideEnd);
        test::RunFrames(*app, 1);
        EXPECT_EQ(battle->GameState(), c.after);
        EXPECT_EQ(CallsOf(contract::UPGRADE_GUIDE_PATH, "ShowPanel").size(), c.tutorial ? 1u : 0u);
        // The case without a tutorial has a null step, which must not reach CallsOf because it
        // compares the name with a string.
        if (c.step) {
            EXPECT_EQ(CallsOf(contract::UPGRADE_GUIDE_PATH, c.step).size(), 1u);
        }
    }
}

TEST_F(BattleTest, PreparationHintsFromFrame90AndABossLevelStartsAtOnce) {
    Make(7);
    battle->SetGameState(EGameState::GamePre);
    test::RunFrames(*app, 89);
    EXPECT_TRUE(CallsOf(contract::RUN_PANEL_PATH, "MoveIn").empty());
    // The call repeats on every frame from the 90th on, so frames 90, 91 and 92 give three calls.
    test::RunFrames(*app, 3);
    EXPECT_EQ(CallsOf(contract::RUN_PANEL_PATH, "MoveIn").size(), 3u);
    EXPECT_EQ(battle->GameState(), EGameState::GamePre) << "a normal level waits for a drag";

    // The level type is changed while the battle already waits in preparation, and a single frame
    // is enough to leave it.
    manager->currentLevelType = ELevelType::BossAndBrask;
    test::RunFrames(*app, 1);
    EXPECT_EQ(battle->GameState(), EGameState::GameBattle);
    EXPECT_EQ(battle->spawnStoneTimer, 100) << "the battle's first frame is the next one";
}

// No frame runs between setting the figures and reporting them, so they come back unchanged. The
// target of 21 is level 3's own and is not set here.
TEST_F(BattleTest, TheReportCarriesTheBattlesFigures) {
    Make(3);
    battle->RestoreGameState();
    battle->SetGameState(EGameState::GameBattle);
    battle->breakedNumber = 4;
    battle->score = 17;
    nlohmann::json game;
    battle->ReportFigures(game);
    EXPECT_EQ(game["state"], "GameBattle");
    EXPECT_EQ(game["levelIndex"], 3);
    EXPECT_EQ(game["brokenWeight"], 4);
    EXPECT_EQ(game["targetWeight"], 21);
    EXPECT_EQ(game["score"], 17);
}

} // namespace

namespace {

TEST_F(BattleTest, TheBattlesStartReadsTheRemoteTuningIntoTheLevelModel) {
    auto host = std::make_shared<test::RemoteTableHost>();
    host->remote = {{game::RemoteHelper::TOTAL_EXP, "[11, 12, 13, 14, 15]"}};
    // The host must be in place before Make, because the battle reads the tuning while it starts.
    // It is reset straight afterwards, since it is shared by the whole process and would otherwise
    // reach later tests.
    game::HostActivity::Set(host);
    Make(16);
    game::HostActivity::Reset();
    // Level 16 takes entry 16 / 5 = 3 of the remote list.
    EXPECT_EQ(battle->currentLevelModel->mTotalExp, 14);
    EXPECT_EQ(battle->expList.front(), 11);
}

} // namespace
