// Coins, upgrade prices, the difficulty multiplier, relief factors, the win/loss record,
// level counters and the short number format.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/GamePoorManager.h"
#include "game/progress/ManagerFixture.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

using engine::PlayerPrefs;
using game::GamePoorManager;

namespace test {
namespace {

// Adds nothing to the fixture but a suite name. Tests get their manager from Make(), whose options
// ask for panels that record their calls or write saved values first.
class EconomyTest : public ManagerTest {};

TEST_F(EconomyTest, CoinsFloorAtZeroAndReachTheCoinPanel) {
    auto& m = Make({.withPanels = true});
    m.playerCoinNumber = 20;
    EXPECT_TRUE(m.CouldPay(20));
    EXPECT_FALSE(m.CouldPay(21));
    // ReduceCoin does not refuse a sum that CouldPay denies: 20 less 30 stops at 0 instead of
    // going to -10. A caller that must not undercharge has to ask CouldPay first.
    m.ReduceCoin(30);
    EXPECT_EQ(m.playerCoinNumber, 0);
    // The default of -1 tells a stored 0 from a key that was never written, which would otherwise
    // read the same.
    EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1), 0);
    m.AddCoin(7);
    EXPECT_EQ(m.playerCoinNumber, 7);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name), 7);
    // The panel is told the new total, not the change, once for each call that moves coins.
    // Setting the field directly and asking CouldPay leave no entry.
    EXPECT_EQ(coinPanel->calls, (std::vector<std::string>{"UpdateCoin 0", "UpdateCoin 7"}));
}

TEST_F(EconomyTest, AddCoinRereadsAnUnsetTotalAndStopsAtTheIntRange) {
    auto& m = Make({.seed = [] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 40); }});
    m.playerCoinNumber = 0; // as another component might find it before the manager loaded
    // A total of 0 in memory makes AddCoin read the store first, so the result is 40 + 5 = 45 and
    // the saved coins are not overwritten with 5.
    m.AddCoin(5);
    EXPECT_EQ(m.playerCoinNumber, 45);
    // 45 plus the largest int would overflow, which is undefined for signed numbers, so the sum
    // has to be held at the limit.
    m.AddCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(m.playerCoinNumber, std::numeric_limits<int>::max());
}

// Prices after each step from 1, taken from the game's published sequences.
TEST_F(EconomyTest, PriceSequencesOfTheFourUpgrades) {
    // Steps of 1 up to 24, then 8 percent with the fraction dropped: 24 × 1.08 = 25.92 gives 25,
    // 25 gives 27, 27 × 1.08 = 29.16 gives 29.
    const std::vector<int> fireRate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                       24, 25, 27, 29, 31, 33, 35, 37};
    // Steps of 2 up to 23, which goes to 25 and so passes over 24; from there 8 percent, cut to a
    // whole number: 39 × 1.08 = 42.12 gives 42.
    const std::vector<int> others = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 42, 45,
                                     48, 51, 55, 59, 63, 68, 73, 78, 84};
    // Member pointers let one loop drive all four upgrades: each row pairs the method with the
    // price field it has to raise.
    struct Case {
        const char* name;
        void (game::PlayerEconomy::*upgrade)(bool); // called on the manager as its economy
        int game::PlayerSave::*price; // the saved prices are PlayerSave fields the manager inherits
        const std::vector<int>* expected;
    };
    const Case cases[] = {
        {"SpeedUp", &game::PlayerEconomy::SpeedUp, &GamePoorManager::speedUpCoser, &fireRate},
        {"DamageUp", &game::PlayerEconomy::DamageUp, &GamePoorManager::damageUpCoser, &others},
        {"OnLineCoinGainUp", &game::PlayerEconomy::OnLineCoinGainUp, &GamePoorManager::onLineUpCoser, &others},
        {"OffLineCoinGainUp", &game::PlayerEconomy::OffLineCoinGainUp, &GamePoorManager::offLineUpCoser, &others},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& m = Make();
        // Far more than the thirty steps cost together, so the floor at 0 can't hide a wrong
        // charge.
        m.playerCoinNumber = 100000;
        std::vector<int> seen = {m.*c.price};
        int spent = 0;
        for (size_t i = 1; i < c.expected->size(); ++i) {
            // The price is added up before the call, because the call itself raises it.
            spent += m.*c.price;
            (static_cast<game::PlayerEconomy&>(m).*c.upgrade)(true);
            seen.push_back(m.*c.price);
        }
        EXPECT_EQ(seen, *c.expected);
        EXPECT_EQ(m.playerCoinNumber, 100000 - spent); // each step costs the price before it grew
    }
}

// The growth changes at a price of 24 itself: below it the fixed step, from it 8 percent.
TEST_F(EconomyTest, PriceGrowthChangesAtTwentyFour) {
    struct Case {
        const char* name;
        void (game::PlayerEconomy::*upgrade)(bool); // called on the manager as its economy
        int game::PlayerSave::*price; // the saved prices are PlayerSave fields the manager inherits
        int before, after;
    };
    // The rows sit on both sides of 24. SpeedUp goes from 23 to 24 by its step of 1, DamageUp from
    // 22 to 24 by its step of 2, and 24 itself already grows by 8 percent to 25.92, cut to 25.
    const Case cases[] = {
        {"SpeedUp", &game::PlayerEconomy::SpeedUp, &GamePoorManager::speedUpCoser, 23, 24},
        {"SpeedUp", &game::PlayerEconomy::SpeedUp, &GamePoorManager::speedUpCoser, 24, 25},
        {"SpeedUp", &game::PlayerEconomy::SpeedUp, &GamePoorManager::speedUpCoser, 25, 27},
        {"DamageUp", &game::PlayerEconomy::DamageUp, &GamePoorManager::damageUpCoser, 22, 24},
        {"DamageUp", &game::PlayerEconomy::DamageUp, &GamePoorManager::damageUpCoser, 24, 25},
        {"OnLineCoinGainUp", &game::PlayerEconomy::OnLineCoinGainUp, &GamePoorManager::onLineUpCoser, 23, 25},
        {"OnLineCoinGainUp", &game::PlayerEconomy::OnLineCoinGainUp, &GamePoorManager::onLineUpCoser, 24, 25},
        {"OffLineCoinGainUp", &game::PlayerEconomy::OffLineCoinGainUp, &GamePoorManager::offLineUpCoser, 24, 25},
        {"OffLineCoinGainUp", &game::PlayerEconomy::OffLineCoinGainUp, &GamePoorManager::offLineUpCoser, 100, 108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.before));
        auto& m = Make();
        m.playerCoinNumber = 1000;
        // Set by hand, since a price climbing from 1 in twos never lands on 24.
        m.*c.price = c.before;
        (static_cast<game::PlayerEconomy&>(m).*c.upgrade)(true);
        EXPECT_EQ(m.*c.price, c.after);
        EXPECT_EQ(m.playerCoinNumber, 1000 - c.before);
    }
}

TEST_F(EconomyTest, AnAdvertisedUpgradeIsFreeButStillRaisesThePriceAndStoresIt) {
    auto& m = Make();
    m.playerCoinNumber = 50;
    m.damageUpCoser = 23;
    // The flag says whether coins are charged. With false the balance stays at 50, yet the price
    // still takes its step from 23 to 25.
    m.DamageUp(false);
    EXPECT_EQ(m.playerCoinNumber, 50);
    EXPECT_EQ(m.damageUpCoser, 25);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::DAMAGE_UP_COSER.name), 25);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::BULLET_DAMAGE.name), 1.1f);

    m.speedUpCoser = 24;
    m.SpeedUp(true);
    // The charge is the price before it grew: 50 - 24 = 26, not 25.
    EXPECT_EQ(m.playerCoinNumber, 26);
    EXPECT_EQ(m.speedUpCoser, 25);
    EXPECT_EQ(m.bulletNumberPerSecond, 4);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BULLET_NUMBER_PER_SECOND.name), 4);
}

TEST_F(EconomyTest, TenthStepsAreSingleFloatAdditionsThatDrift) {
    auto& m = Make();
    for (int i = 0; i < 20; ++i) {
        m.DamageUp(false);
        m.OffLineCoinGainUp(false);
    }
    // The expected value is built by the same twenty additions, since each one rounds. Computing 1
    // + 20 × 0.1 at once would give another float, and the comparisons below are exact.
    float expected = 1.0f;
    for (int i = 0; i < 20; ++i) expected += 0.1f;
    EXPECT_EQ(m.bulletDamage, expected);
    EXPECT_LT(m.bulletDamage, 3.0f); // twenty tenths from 1 fall just short of 3
    EXPECT_EQ(m.offLineCoinGainDegreen, expected);
    EXPECT_EQ(PlayerPrefs::GetFloat(saved::BULLET_DAMAGE.name), expected);
}

TEST_F(EconomyTest, TutorialUpgradesSetFixedValuesFreeOfCharge) {
    auto& m = Make({.withPanels = true});
    m.playerCoinNumber = 5;
    // Starts above the tutorial's 12, to show that the value is assigned and not raised by a step;
    // the multiplier of 9 likewise has to come back to 1.1.
    m.bulletNumberPerSecond = 20;
    m.multiDiffcult = 9.0f;
    m.GuideSpeedUp();
    m.GuideDamageUp();
    EXPECT_EQ(m.bulletNumberPerSecond, 12);
    EXPECT_EQ(m.speedUpCoser, 10);
    EXPECT_FLOAT_EQ(m.bulletDamage, 2.0f);
    EXPECT_EQ(m.damageUpCoser, 50);
    EXPECT_EQ(m.playerCoinNumber, 5);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::MULTI_DIFFCULT.name), 1.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::SPEED_UP_COSER.name), 10);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::DAMAGE_UP_COSER.name), 50);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"PlayNormalSound upgrade", "PlayNormalSound upgrade"}));
}

TEST_F(EconomyTest, MultiplierSquaresOnWinsFromLevelSixAndUpgradesReset) {
    auto& m = Make();
    m.currentLevelIndex = 5;
    m.CheckMultiDiffcult();
    EXPECT_FLOAT_EQ(m.multiDiffcult, 1.1f);

    m.AddLvIndex(); // the win at level 5 advances to 6 before the check
    m.CheckMultiDiffcult();
    // Each check from level 6 on squares the current value, so 1.1 becomes 1.21 and then 1.4641.
    EXPECT_EQ(m.multiDiffcult, 1.1f * 1.1f);
    m.CheckMultiDiffcult();
    EXPECT_EQ(m.multiDiffcult, (1.1f * 1.1f) * (1.1f * 1.1f));
    EXPECT_EQ(PlayerPrefs::GetFloat(saved::MULTI_DIFFCULT.name), m.multiDiffcult);

    m.OnLineCoinGainUp(false);
    EXPECT_FLOAT_EQ(m.multiDiffcult, 1.1f);

    // A long winning streak stays a finite number.
    for (int i = 0; i < 12; ++i) m.CheckMultiDiffcult();
    // Twelve squarings would reach 1.1 to the power 4096, far beyond a float. The tenth already
    // passes the limit, and the value then stays at the largest float instead of turning infinite.
    EXPECT_EQ(m.multiDiffcult, std::numeric_limits<float>::max());
}

TEST_F(EconomyTest, ReliefFactorsAccumulateUntilClearedAndAreWrittenOut) {
    auto& m = Make();
    // The factors multiply into those already held, so two calls give 0.9 × 0.9 = 0.81, 0.8 × 0.8
    // = 0.64 and 0.7 × 0.7 = 0.49. Clearing puts them back to 1, which changes nothing when
    // multiplied.
    m.MultiReduceDiffculty(0.9f, 0.8f, 0.7f);
    m.MultiReduceDiffculty(0.9f, 0.8f, 0.7f);
    EXPECT_FLOAT_EQ(m.reduceDiffcultyHpParam, 0.81f);
    EXPECT_FLOAT_EQ(m.reduceDiffcultyExpMin, 0.64f);
    EXPECT_FLOAT_EQ(m.reduceDiffcultyExpMax, 0.49f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::REDUCE_DIFFCULTY_EXP_MAX.name), 0.49f);
    m.ClearReduceDiffcultyParams();
    EXPECT_EQ(m.reduceDiffcultyHpParam, 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat(saved::REDUCE_DIFFCULTY_HP_PARAM.name), 1.0f);
}

TEST_F(EconomyTest, WinOrDieRecordShiftsTowardsTheFront) {
    auto& m = Make();
    // The pointer is the percentage of wins among twenty entries: four ones make 20.
    EXPECT_EQ(m.GetWinOrDiePointer(), 20);
    m.ChangeWinOrDiePointerData(false);
    // The newest result goes in at the back and the oldest drops off the front, so the length
    // stays at twenty; a loss is written as 0.
    EXPECT_EQ(PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name), "01000100001000100000");
    // Twenty wins push out the whole starting record, giving 100. One loss after them leaves 19 of
    // 20, which is 95.
    for (int i = 0; i < 20; ++i) m.ChangeWinOrDiePointerData(true);
    EXPECT_EQ(m.GetWinOrDiePointer(), 100);
    m.ChangeWinOrDiePointerData(false);
    EXPECT_EQ(m.GetWinOrDiePointer(), 95);
    EXPECT_EQ(m.winOrDieData.back(), 0);
    EXPECT_EQ(PlayerPrefs::GetString(saved::DIE_OR_WIN_DATA.name), "11111111111111111110");
}

TEST_F(EconomyTest, LevelCountersAndTheBossLevelException) {
    auto& m = Make();
    m.currentLevelIndex = 3;
    m.AddLvIndex();
    EXPECT_EQ(m.currentLevelIndex, 4);
    m.currentLevelType = game::ELevelType::Boss;
    m.AddLvIndex();
    EXPECT_EQ(m.currentLevelIndex, 4);
    m.currentLevelType = game::ELevelType::BossAndBrask; // only a pure boss level holds the index
    m.AddLvIndex();
    EXPECT_EQ(PlayerPrefs::GetInt(saved::LV_INDEX.name), 5);

    m.AddTotalLevel();
    EXPECT_EQ(PlayerPrefs::GetInt(saved::TOTAL_LEVEL_NUMBER.name), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CURRENT_PLAY_COUNT.name), 1);

    m.stillPlayLevel = 4;
    m.bulletNumberPerSecond = 7;
    // A count of 4 is not enough to show the button at this fire rate; one more call to
    // InCreaseStillLevel is, and clearing the count hides it again.
    EXPECT_FALSE(m.CanShowAdUpgradebtn());
    m.InCreaseStillLevel();
    EXPECT_TRUE(m.CanShowAdUpgradebtn());
    m.ClearStillLevel();
    EXPECT_EQ(PlayerPrefs::GetInt(saved::STILL_LEVEL.name, -1), 0);
    EXPECT_FALSE(m.CanShowAdUpgradebtn());
}

TEST_F(EconomyTest, HurtPerSecondIsTheLargerOfDamageTimesRateAndLevel) {
    auto& m = Make();
    struct Case { float damage; int rate; int level; float expected; };
    // 1 × 3 = 3 loses to level 10, while 1.5 × 4 = 6 beats level 2. The last two rows stand at the
    // crossing: 2.5 × 12 = 30 equals level 30 and exceeds level 29.
    const Case cases[] = {{1.0f, 3, 1, 3.0f}, {1.5f, 4, 2, 6.0f}, {1.0f, 3, 10, 10.0f}, {2.5f, 12, 30, 30.0f}, {2.5f, 12, 29, 30.0f}};
    for (const auto& c : cases) {
        m.bulletDamage = c.damage;
        m.bulletNumberPerSecond = c.rate;
        m.currentLevelIndex = c.level;
        EXPECT_FLOAT_EQ(m.GetHurtDamagePerSecond(), c.expected) << c.damage << " x " << c.rate << " at " << c.level;
    }
}

TEST(NumberToStringTest, ShortFormsByRange) {
    struct Case { int number; const char* text; };
    // Digits are cut, never rounded up: 9999 is 9.9K and 999999 is 0.9M. An exact multiple drops
    // its decimal, so 1000 is 1K but 1001 is 1.0K. The decimal also goes from 10000 and from ten
    // million on, and M already begins at 100000. Negative numbers stay written out.
    const Case cases[] = {
        {-5000, "-5000"}, {0, "0"}, {36, "36"}, {999, "999"},
        {1000, "1K"}, {1001, "1.0K"}, {1500, "1.5K"}, {9999, "9.9K"},
        {10000, "10K"}, {99999, "99K"},
        {100000, "0.1M"}, {999999, "0.9M"}, {1000000, "1M"}, {1500000, "1.5M"}, {12345678, "12M"}, {123456789, "123M"},
        {1000000000, "1B"}, {2147483647, "2.1B"},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePoorManager::GetNumberToString(c.number), c.text) << c.number;
}

} // namespace
} // namespace test
