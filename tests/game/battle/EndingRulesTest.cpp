// What each ending of a level writes to the player's saved state, read back from the store
// as well as from the manager, and which levels leave preparation without a drag.

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

using engine::PlayerPrefs;
using game::EGameState;
using game::ELevelType;
using test::BattleTest;

enum class Ending { Win, HitWithRevivalLeft, HitWithNoRevivalLeft, RevivalDeclined };

const char* Name(Ending e) {
    switch (e) {
    case Ending::Win: return "win";
    case Ending::HitWithRevivalLeft: return "car hit, revival offered";
    case Ending::HitWithNoRevivalLeft: return "car hit, no revival left";
    case Ending::RevivalDeclined: return "revival declined";
    }
    return "?";
}

// Before every ending: two deaths on the level, three levels played in a row, relief factors
// that are not 1, a record whose two oldest entries are wins, and a boss-and-hidden level
// type (the model itself is a normal one, so the win advances the level).
// Each column of the expected row then shows whether the ending touched it.
TEST_F(BattleTest, EachEndingWritesItsRowOfTheSavedState) {
    const struct {
        Ending ending;
        int level;           // saved level index while playing
        bool diedBefore;     // isDied while playing
        bool died;           // isDied afterwards
        int deaths;          // deaths on the level afterwards
        float relief;        // every relief factor afterwards (the hp one is seeded 0.5)
        const char* record;  // stored win/loss record afterwards
        int still;           // levels played in a row afterwards
        bool levelTypeReset; // back to a normal level
    } cases[] = {
        // A win from level 7 (now 8, above 5) records a win; from level 5 (now 6) too; from
        // level 4 (now 5) it records nothing.
        {Ending::Win, 7, true, false, 0, 1.0f, "10000000000000000001", 4, true},
        {Ending::Win, 5, true, false, 0, 1.0f, "10000000000000000001", 4, true},
        {Ending::Win, 4, true, false, 0, 1.0f, "11000000000000000000", 4, true},
        // The battle's relief values are never set, so a car hit multiplies the factors by 0.
        {Ending::HitWithRevivalLeft, 7, false, false, 2, 0.0f, "11000000000000000000", 3, false},
        {Ending::HitWithNoRevivalLeft, 7, false, false, 3, 0.0f, "11000000000000000000", 3, true},
        // A decline follows its car hit; a loss is recorded only above level 5.
        {Ending::RevivalDeclined, 7, false, true, 3, 0.0f, "10000000000000000000", 4, false},
        {Ending::RevivalDeclined, 6, false, true, 3, 0.0f, "10000000000000000000", 4, false},
        {Ending::RevivalDeclined, 5, false, true, 3, 0.0f, "11000000000000000000", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.ending)) + " on level " + std::to_string(c.level));
        Make(c.level);
        manager->SetCurreltLvDieNumber(2);
        manager->SetStillPlayLevel(3);
        manager->isDied = c.diedBefore;
        manager->winOrDieData = {1, 1};
        manager->SaveAll();
        economy->MultiReduceDiffculty(0.5f, 1.0f, 1.0f);
        ASSERT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::REDUCE_DIFFCULTY_HP_PARAM.name, -1.0f), 0.5f);
        battle->RestoreGameState();
        battle->SetGameState(EGameState::GameBattle);
        manager->currentLevelType = ELevelType::BossAndBrask; // what the ending leaves it at

        switch (c.ending) {
        case Ending::Win:
            battle->breakedNumber = battle->currentLevelModel->mTotalExp;
            test::RunFrames(*app, 1);
            ASSERT_EQ(battle->GameState(), EGameState::GameWin);
            EXPECT_EQ(PlayerPrefs::GetInt(saved::LV_INDEX.name, -1), c.level + 1);
            break;
        case Ending::HitWithRevivalLeft: battle->Lose(); break;
        case Ending::HitWithNoRevivalLeft:
            battle->revivalTime = 2;
            battle->Lose();
            break;
        case Ending::RevivalDeclined:
            battle->Lose();
            battle->ShowOverPage();
            break;
        }

        EXPECT_EQ(manager->isDied, c.died);
        EXPECT_EQ(manager->curreltLvDieNumber, c.deaths);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CURRENT_LV_DIE_NUMNER.name, -1), c.deaths);
        EXPECT_EQ(manager->stillPlayLevel, c.still);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::STILL_LEVEL.name, -1), c.still);
        EXPECT_EQ(PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name, ""), c.record);
        EXPECT_FLOAT_EQ(economy->reduceDiffcultyHpParam, c.relief);
        for (std::string_view key : {saved::REDUCE_DIFFCULTY_HP_PARAM.name, saved::REDUCE_DIFFCULTY_EXP_MIN.name, saved::REDUCE_DIFFCULTY_EXP_MAX.name})
            EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(key, -1.0f), c.relief) << key;
        EXPECT_EQ(manager->currentLevelType, c.levelTypeReset ? ELevelType::Normal : ELevelType::BossAndBrask);
    }
}

// Boss levels start the battle on the first frame of preparation; the others wait for a drag.
TEST_F(BattleTest, BossLevelsLeavePreparationWithinOneFrameWithoutADrag) {
    const struct {
        ELevelType type;
        bool startsAtOnce;
    } cases[] = {{ELevelType::Boss, true}, {ELevelType::BossAndBrask, true}, {ELevelType::Normal, false}, {ELevelType::Brask, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Make(7);
        manager->currentLevelType = c.type;
        battle->SetGameState(EGameState::GamePre);
        test::RunFrames(*app, 1);
        EXPECT_EQ(battle->GameState(), c.startsAtOnce ? EGameState::GameBattle : EGameState::GamePre);
        test::RunFrames(*app, 200);
        EXPECT_EQ(battle->GameState() == EGameState::GamePre, !c.startsAtOnce) << "without a drag it waits for ever";
    }
}

} // namespace
