// Loading, saving and the property rules of the game manager's saved state.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/ui/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/progress/GamePoorManager.h"
#include "game/progress/ManagerFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/LogCapture.h"

namespace saved = game::saved;

using engine::PlayerPrefs;
using game::GamePoorManager;

namespace test {
namespace {

// Checks how the manager's state gets from the preference store into its fields and back. Most
// tests call Make, which runs an optional seed against the store, builds the scene and returns the
// manager after it has loaded but before it starts; they then compare fields, getters and stored
// keys. One test builds a bare manager to see the getters without a load, and one uses a data
// folder so values must survive from one app to the next. Make destroys the previous app first, so
// a manager reference from an earlier call must not be used after the next one.
class SaveTest : public ManagerTest {};

// Separates the defaults held in fields from the few that loading writes back. Without a seed, a
// value found in the store here was put there by the load itself.
TEST_F(SaveTest, FirstStartWithAnEmptyStoreLoadsAndWritesTheDefaults) {
    auto& m = Make();
    EXPECT_EQ(m.playerCoinNumber, 10);
    EXPECT_EQ(m.currentLevelIndex, 1);
    EXPECT_EQ(m.bulletNumberPerSecond, 3);
    EXPECT_FLOAT_EQ(m.bulletDamage, 1.0f);
    EXPECT_EQ(m.speedUpCoser, 1);
    EXPECT_EQ(m.damageUpCoser, 1);
    EXPECT_EQ(m.onLineUpCoser, 1);
    EXPECT_EQ(m.offLineUpCoser, 1);
    EXPECT_EQ(m.carCost, 100);
    EXPECT_EQ(m.totalLevel, 0);
    EXPECT_EQ(m.currentPanelType, game::ECurrentShpwPanel_Type::SpeedPanel);
    EXPECT_EQ(m.bossSkinSelectIndex, 3);
    EXPECT_FLOAT_EQ(m.multiDiffcult, 1.1f);
    EXPECT_FLOAT_EQ(m.levelTempHurt, 3.0f); // max(1.0 × 3, level 1)
    EXPECT_EQ(m.readyPhotoTimes, 1);
    EXPECT_EQ(m.GetWinOrDiePointer(), 20); // four wins among twenty
    // With no stored language the system language picks the table name. The name is also written
    // back at load, so the next start finds a stored choice and keeps it.
    EXPECT_EQ(m.languageSetting, engine::Localization::TableName(engine::Application::SystemLanguage()));
    // The sizes are asserted, not just expected, so a wrong pool ends the test here. Thirteen cars
    // use slots 0 to 12 and fourteen themes use slots 0 to 13; the seeded cases further down fill
    // those last slots.
    ASSERT_EQ(m.carPool.size(), 13u);
    ASSERT_EQ(m.themsPool.size(), 14u);
    // A new player owns one of each: slot 0 is stored as 1 for cars and themes, while slot 1 has
    // no key at all.
    EXPECT_EQ(m.GetCarNumber(), 1);
    EXPECT_EQ(m.GetThemNumber(), 1);

    // Values written back at load, and only those: the rest wait for their setters or SaveAll.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(0)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::THEM.Name(0)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::OFF_LINE_UP_COSER.name), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::UN_LOCAKED_THEM_INDEX.name), 1);
    EXPECT_EQ(PlayerPrefs::GetString(saved::LANGUAGE.name), m.languageSetting);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::MULTI_DIFFCULT.name), 1.1f);
    EXPECT_TRUE(PlayerPrefs::HasKey(saved::FIRST_BOSS_OPEN.name));
    EXPECT_EQ(PlayerPrefs::GetInt(saved::READY_PHOTO_TIMES.name), 1);
    // The fixture freezes the clock, so the quit time written during the load equals the present
    // moment to the second and can be compared as exact text.
    EXPECT_EQ(PlayerPrefs::GetString(saved::QUIT_TIME.name), ClockText(std::chrono::seconds{0}));
    // HasKey is used because a read with a fallback could not tell a missing key from a stored
    // default. The coin balance, for instance, is 10 in the field while its key is still absent.
    for (const std::string& key : {std::string(saved::PLAYER_COIN_NUMBER.name), std::string(saved::LV_INDEX.name), saved::CAR.Name(1),
                                   saved::THEM.Name(1), std::string(saved::LEVEL_TEMP_HURT.name), std::string(saved::CAR_COST.name),
                                   std::string(saved::GAP_TIMER.name), std::string(saved::CHECK_STATE.name)})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

// Runs one load per table row. The rows cover values that pass unchanged, values raised or capped
// at a limit, and fields whose result depends on another stored key.
TEST_F(SaveTest, StoredValuesLoadWithTheirFloorsAndParses) {
    // The seed runs before the manager component is added, so loading sees its values; the check
    // gets the manager after that load. The text labels a failure with its row.
    struct Case {
        const char* what;
        std::function<void()> seed;
        std::function<void(GamePoorManager&)> check;
    };
    // Derived rows follow max(damage × rate, level). Damage 2.5 at rate 4 gives 10, above level 1,
    // while level 40 beats the default 1.0 × 3. A stored hurt value replaces this result, even
    // when it is smaller than the level would give.
    const Case cases[] = {
        {"level 0 reads as 1", [] { PlayerPrefs::SetInt(saved::LV_INDEX.name, 0); },
         [](GamePoorManager& m) { EXPECT_EQ(m.currentLevelIndex, 1); }},
        {"negative level reads as 1", [] { PlayerPrefs::SetInt(saved::LV_INDEX.name, -7); },
         [](GamePoorManager& m) { EXPECT_EQ(m.currentLevelIndex, 1); }},
        {"level 9 stays", [] { PlayerPrefs::SetInt(saved::LV_INDEX.name, 9); },
         [](GamePoorManager& m) { EXPECT_EQ(m.currentLevelIndex, 9); }},
        {"boss check state 1 is true", [] { PlayerPrefs::SetInt(saved::CHECK_STATE.name, 1); },
         [](GamePoorManager& m) { EXPECT_TRUE(m.isCheckedBoss); }},
        {"boss check state 2 is false", [] { PlayerPrefs::SetInt(saved::CHECK_STATE.name, 2); },
         [](GamePoorManager& m) { EXPECT_FALSE(m.isCheckedBoss); }},
        {"photo slots reset to 1 until the boss mode opened",
         [] { PlayerPrefs::SetInt(saved::READY_PHOTO_TIMES.name, 5); PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, 0); },
         [](GamePoorManager& m) { EXPECT_EQ(m.readyPhotoTimes, 1); EXPECT_EQ(PlayerPrefs::GetInt(saved::READY_PHOTO_TIMES.name), 1); }},
        {"photo slots kept once the boss mode opened",
         [] { PlayerPrefs::SetInt(saved::READY_PHOTO_TIMES.name, 5); PlayerPrefs::SetInt(saved::FIRST_BOSS_OPEN.name, 1); },
         [](GamePoorManager& m) { EXPECT_EQ(m.readyPhotoTimes, 5); }},
        {"hurt default follows the loaded damage and rate",
         [] { PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, 2.5f); PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 4); },
         [](GamePoorManager& m) { EXPECT_FLOAT_EQ(m.levelTempHurt, 10.0f); }},
        {"hurt default is the level when that is larger",
         [] { PlayerPrefs::SetInt(saved::LV_INDEX.name, 40); },
         [](GamePoorManager& m) { EXPECT_FLOAT_EQ(m.levelTempHurt, 40.0f); }},
        {"stored hurt wins over the default", [] { PlayerPrefs::SetFloat(saved::LEVEL_TEMP_HURT.name, 7.5f); },
         [](GamePoorManager& m) { EXPECT_FLOAT_EQ(m.levelTempHurt, 7.5f); }},
        {"bought cars and unlocked themes count",
         [] { PlayerPrefs::SetInt(saved::CAR.Name(4), 1); PlayerPrefs::SetInt(saved::CAR.Name(12), 1); PlayerPrefs::SetInt(saved::THEM.Name(13), 1); },
         [](GamePoorManager& m) { EXPECT_EQ(m.GetCarNumber(), 3); EXPECT_EQ(m.GetThemNumber(), 2); EXPECT_EQ(m.carPool[12], 1); }},
        {"stored language is kept", [] { PlayerPrefs::SetString(saved::LANGUAGE.name, "Japanese"); },
         [](GamePoorManager& m) { EXPECT_EQ(m.languageSetting, "Japanese"); }},
        // A damaged save: values play cannot reach come back within range, never as they stand.
        {"fire rate below 1 reads as 1", [] { PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, INT_MIN); },
         [](GamePoorManager& m) { EXPECT_EQ(m.bulletNumberPerSecond, 1); EXPECT_EQ(m.BulletNumberPerSecond(), 1); }},
        {"fire rate in the billions is capped", [] { PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, INT_MAX); },
         [](GamePoorManager& m) { EXPECT_EQ(m.bulletNumberPerSecond, 100000); }},
        {"fire rate 100000 stays", [] { PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 100000); },
         [](GamePoorManager& m) { EXPECT_EQ(m.bulletNumberPerSecond, 100000); }},
        {"prices below 1 read as 1",
         [] { PlayerPrefs::SetInt(saved::SPEED_UP_COSER.name, -5); PlayerPrefs::SetInt(saved::DAMAGE_UP_COSER.name, 0);
              // Four different bad values, including zero and the lowest int, are spread over the
              // four prices, so each price needs its own floor of 1.
              PlayerPrefs::SetInt(saved::ON_LINE_UP_COSER.name, INT_MIN); PlayerPrefs::SetInt(saved::OFF_LINE_UP_COSER.name, -1); },
         [](GamePoorManager& m) {
             EXPECT_EQ(m.speedUpCoser, 1); EXPECT_EQ(m.damageUpCoser, 1); EXPECT_EQ(m.onLineUpCoser, 1); EXPECT_EQ(m.offLineUpCoser, 1);
         }},
        {"huge damage and gains are capped, tiny ones raised",
         [] { PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, 3e38f); PlayerPrefs::SetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, -2.0f);
              PlayerPrefs::SetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, 1e30f); },
         [](GamePoorManager& m) {
             // The floor for gains is 0.1, not 0, so a stored gain of -2 still leaves a small
             // positive one. Damage and gain share the upper limit of one million.
             EXPECT_FLOAT_EQ(m.bulletDamage, 1.0e6f); EXPECT_FLOAT_EQ(m.onLineCoinGainDegreen, 0.1f);
             EXPECT_FLOAT_EQ(m.offLineCoinGainDegreen, 1.0e6f);
         }},
        {"a level in the billions and the hurt it makes are capped",
         [] { PlayerPrefs::SetInt(saved::LV_INDEX.name, INT_MAX); PlayerPrefs::SetFloat(saved::LEVEL_TEMP_HURT.name, 3e38f); },
         [](GamePoorManager& m) {
             // The two caps differ. The level stops at 1,000,000, which alone would make a default
             // hurt of only 1,000,000; the stored 3e38 takes precedence and is then cut to
             // 10,000,000.
             EXPECT_EQ(m.currentLevelIndex, 1000000); EXPECT_FLOAT_EQ(m.levelTempHurt, 1.0e7f);
         }},
        {"a negative coin balance reads as 0",
         [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, INT_MIN); },
         [](GamePoorManager& m) { EXPECT_EQ(m.playerCoinNumber, 0); }},
        {"a balance of -1 reads as 0", [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, -1); },
         [](GamePoorManager& m) { EXPECT_EQ(m.playerCoinNumber, 0); }},
        {"a balance of 0 stays",
         [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 0); },
         [](GamePoorManager& m) { EXPECT_EQ(m.playerCoinNumber, 0); }},
        {"the largest balance stays", [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, INT_MAX); },
         [](GamePoorManager& m) { EXPECT_EQ(m.playerCoinNumber, INT_MAX); }},
        {"damage times rate past the cap", [] { PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, 1e6f); PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 100000); },
         [](GamePoorManager& m) { EXPECT_FLOAT_EQ(m.GetHurtDamagePerSecond(), 1.0e7f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Make replaces the app each time, and with no data folder the store lives in memory, so a
        // row does not inherit the keys of the row before. The check uses the manager at once,
        // while its app is alive.
        c.check(Make({.seed = c.seed}));
    }
    // The clamp says so, once, naming the key.
    LogCapture log;
    // The capture begins after the loop, because rows above also load negative balances and their
    // warnings would spoil the count of one.
    Make({.seed = [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, INT_MIN); }});
    EXPECT_EQ(log.Count(engine::ELogLevel::Warning, saved::PLAYER_COIN_NUMBER.name), 1);
}

TEST_F(SaveTest, WinOrDieRecordReadsDigitsAndPadsOrCutsToTwenty) {
    // Digits left out of the expected array are zero by aggregate initialization. So {1} means a
    // one followed by nineteen zeros, and {} means twenty zeros.
    struct Case { const char* stored; std::array<int, 20> expected; };
    const Case cases[] = {
        {"11111111111111111111", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1x0?1", {1, 0, 0, 0, 1}},                                      // non-digits read 0, rest padded
        {"", {}},
        {"1000000000000000000011111", {1}},                                // the first twenty are kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto& m = Make({.seed = [&] { PlayerPrefs::SetString(saved::DIE_OR_WIN_DATA.name, c.stored); }});
        // Comparing whole arrays checks the padding as well. "1x0?1" must give 1, 0, 0, 0, 1 and
        // then fifteen zeros, and the 25-character record must lose its five trailing ones.
        EXPECT_EQ(m.winOrDieData, c.expected);
    }
}

// Getters may be called before the manager has loaded. This pins down that they then answer from
// the store instead of returning the unset field.
TEST_F(SaveTest, RereadingPropertiesSeeTheStoreBeforeTheManagerLoads) {
    // A fresh manager (no LoadAll yet), as another component's set-up would meet it.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(saved::CAR_INDEX.name, 4);
    PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, 2);
    PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 55);
    PlayerPrefs::SetInt(saved::LV_INDEX.name, 8);
    PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 9);
    PlayerPrefs::SetInt(saved::SPEED_UP_COSER.name, 30);
    PlayerPrefs::SetInt(saved::DAMAGE_UP_COSER.name, 40);
    PlayerPrefs::SetInt(saved::VEBRATING_STATE.name, 0);
    // Built as a plain local object outside any scene, so no load runs and the fields keep their
    // initial values.
    GamePoorManager m;
    EXPECT_EQ(m.CarIndex(), 4);
    EXPECT_EQ(m.BackThemsIndex(), 2);
    EXPECT_EQ(m.PlayerCoinNumber(), 55);
    EXPECT_EQ(m.CurrentLevelIndex(), 8);
    EXPECT_EQ(m.BulletNumberPerSecond(), 9);
    EXPECT_EQ(m.SpeedUpCoser(), 30);
    EXPECT_EQ(m.DamageUpCoser(), 40);
    EXPECT_EQ(m.UseVebrating(), 0);

    // Only the "unset" field value triggers the re-read, except vibration which always does.
    m.carIndex = 1;
    // The field says 1 while the store still holds 0. The getter must return 0, whereas the car
    // index set to 1 must win over the stored 6.
    m.useVebrating = 1;
    PlayerPrefs::SetInt(saved::CAR_INDEX.name, 6);
    EXPECT_EQ(m.CarIndex(), 1);
    EXPECT_EQ(m.UseVebrating(), 0);
    // No app is made in this test, so TearDown has none to destroy; the keys are removed by hand
    // to keep them from later tests.
    PlayerPrefs::DeleteAll();
}

// Setters come in two kinds: some change only the field and leave writing to SaveAll, others write
// their key at once. Moving one between the groups changes what survives if the game stops without
// saving.
TEST_F(SaveTest, SettersStoreOrKeepTheFieldAsTheirPropertySays) {
    auto& m = Make();
    m.SetCurrentLevelIndex(12);
    m.SetSpeedUpCoser(77);
    m.SetDamageUpCoser(78);
    // The fallback of -1 shows that the key is absent: a write would return 12 here, or 77 and 78
    // for the two prices.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::LV_INDEX.name, -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::SPEED_UP_COSER.name, -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::DAMAGE_UP_COSER.name, -1), -1);

    m.SetPlayerCoinNumber(321);
    m.SetCarIndex(3);
    m.SetBestScore(900);
    m.SetIsCheckedBoss(true);
    m.SetCurrentPanelType(game::ECurrentShpwPanel_Type::OffLine);
    m.SetLanguageSetting("German");
    m.SetMultiDiffcult(2.5f);
    m.SetBulletNumberPerSecond(8);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name), 321);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_INDEX.name), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BEST_SCORE.name), 900);
    // The flag is stored as the number 1, the form that loading reads as true; a stored 2 loads as
    // false.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CHECK_STATE.name), 1);
    // The panel is stored as its enum number, 4 for OffLine. Reordering the enum would make
    // existing saves open another panel.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CURRENT_PANEL_TYPE.name), 4);
    EXPECT_EQ(PlayerPrefs::GetString(saved::LANGUAGE.name), "German");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::MULTI_DIFFCULT.name), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BULLET_NUMBER_PER_SECOND.name), 8);
}

TEST_F(SaveTest, SaveAllRoundTripsThroughTheFileIntoTheNextManager) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("splitstone-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // Clears any leftover folder of the same name, since an old preference file there would feed
    // its values to the first manager.
    std::filesystem::remove_all(dir);
    {
        auto& first = Make({.dataDir = dir.string()});
        // These fields are assigned directly, bypassing the setters, so it takes SaveAll to carry
        // them into the file.
        first.currentLevelIndex = 14;
        first.bulletDamage = 3.3f;
        first.offLineCoinGainDegreen = 1.7f;
        first.speedUpCoser = 29;
        first.offLineUpCoser = 31;
        first.carCost = 400;
        first.stillPlayLevel = 4;
        first.curreltLvDieNumber = 2;
        first.soundOn = 0;
        first.carIndex = 5;
        first.ChangeWinOrDiePointerData(true);
        first.SaveAll();
        app.reset(); // quits: SaveAll again, play counter 0, flush
    }
    // No seed is given, so values that differ from the defaults can only have come from the file
    // the first app left behind.
    auto& second = Make({.dataDir = dir.string()});
    EXPECT_EQ(second.currentLevelIndex, 14);
    EXPECT_FLOAT_EQ(second.bulletDamage, 3.3f);
    EXPECT_FLOAT_EQ(second.offLineCoinGainDegreen, 1.7f);
    EXPECT_EQ(second.speedUpCoser, 29);
    EXPECT_EQ(second.offLineUpCoser, 31);
    EXPECT_EQ(second.carCost, 400);
    EXPECT_EQ(second.stillPlayLevel, 4);
    EXPECT_EQ(second.curreltLvDieNumber, 2);
    EXPECT_EQ(second.soundOn, 0);
    EXPECT_EQ(second.CarIndex(), 5);
    // The record holds five ones among twenty digits, and 5 of 20 is the 25 percent expected on
    // the next line. An untouched record gives 20.
    EXPECT_EQ(PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name), "01000100001000100001");
    EXPECT_EQ(second.GetWinOrDiePointer(), 25);
    // The app must go before its folder does: quitting saves again, and TearDown would do that
    // only after the folder was removed.
    app.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(SaveTest, QuitSavesEverythingThenStoresThePlayCounterAsZero) {
    auto& m = Make();
    m.AddTotalLevel();
    m.AddTotalLevel();
    m.currentLevelIndex = 6;
    // The counter reaches the store as soon as a level is added. Seeing 2 here proves that the
    // later 0 comes from quitting.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CURRENT_PLAY_COUNT.name), 2);
    // Shutdown runs the quit steps but keeps the app object, so its store can still be read below.
    app->Shutdown();
    // The fallback of -1 separates a stored 0 from a missing key. Level 6 was set only in the
    // field, so finding it stored shows that quitting saved everything; the total of 2 is not
    // reset with the counter.
    EXPECT_EQ(app->Prefs().GetInt(saved::CURRENT_PLAY_COUNT.name, -1), 0);
    EXPECT_EQ(app->Prefs().GetInt(saved::LV_INDEX.name), 6);
    EXPECT_EQ(app->Prefs().GetInt(saved::TOTAL_LEVEL_NUMBER.name), 2);
}

TEST_F(SaveTest, ANewSceneManagerReplacesTheInstance) {
    auto& first = Make();
    EXPECT_EQ(GamePoorManager::_instance.Get(), &first);
    app.reset();
    // The instance must read as null between the two apps. Comparing addresses alone would not
    // show this, since the second manager may be allocated where the first one was.
    EXPECT_EQ(GamePoorManager::_instance.Get(), nullptr);
    auto& second = Make();
    EXPECT_EQ(GamePoorManager::_instance.Get(), &second);
}

} // namespace
} // namespace test
