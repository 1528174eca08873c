// The economy's bookkeeping as the player meets it in the game scene: a purchase through the
// panel's buttons charges the price once, and what an upgrade or a reward changes is what the
// store reads back.

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/ScreensFixture.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

namespace {

using engine::PlayerPrefs;
namespace contract = game::contract;

std::string UnderPanel(const std::string& child) { return std::string(contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + child; }
std::string PayIn(const char* container) { return UnderPanel(std::string(container) + "/" + contract::UPGRADE_PAY_BUTTON); }

class EconomyRulesTest : public test::ScreensTest {
protected:
    /// The menu of level 7, every upgrade priced 24 and the first three tabs open; `online`
    /// is the in-battle coin gain, which opens the last tab when above 1.
    void StartWith(int coins, float online) {
        Start(contract::SCENE_MAIN, [coins, online] {
            PlayerPrefs::SetInt(saved::LV_INDEX.name, 7);
            PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, coins);
            PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 4);
            PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, 1.1f);
            PlayerPrefs::SetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, online);
            for (std::string_view key : {saved::SPEED_UP_COSER.name, saved::DAMAGE_UP_COSER.name, saved::ON_LINE_UP_COSER.name, saved::OFF_LINE_UP_COSER.name}) PlayerPrefs::SetInt(key, 24);
        });
        Frames(30);
    }
};

struct Upgrade {
    const char* tab;
    const char* container;
};
const Upgrade UPGRADES[4] = {
    {contract::UPGRADE_TAB_SPEED, contract::UPGRADE_SPEED_CONTAINER},
    {contract::UPGRADE_TAB_FIRE, contract::UPGRADE_DAMAGE_CONTAINER},
    {contract::UPGRADE_TAB_ONLINE, contract::UPGRADE_ONLINE_CONTAINER},
    {contract::UPGRADE_TAB_OFFLINE, contract::UPGRADE_OFFLINE_CONTAINER},
};

// Every purchase leaves the balance less exactly one price, in memory and in the store; a
// balance well above the price shows a price charged twice, which one of exactly the price
// hides behind the floor at 0.
TEST_F(EconomyRulesTest, APurchaseThroughItsButtonChargesThePriceOnce) {
    const struct {
        int coins, left;
    } cases[] = {{100, 76}, {30, 6}, {24, 0}};
    for (const auto& u : UPGRADES) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(u.container) + " with " + std::to_string(c.coins) + " coins");
            StartWith(c.coins, 1.2f);
            test::PlayerHand hand(*app);
            ASSERT_TRUE(hand.Tap(UnderPanel(u.tab)));
            ASSERT_TRUE(hand.Tap(PayIn(u.container)));
            EXPECT_EQ(Manager().PlayerCoinNumber(), c.left);
            EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1), c.left);
        }
    }
}

// Both coin-gain upgrades store their new gain: bought from 1, each reads 1.1 back.
TEST_F(EconomyRulesTest, BothCoinGainUpgradesStoreTheirNewGain) {
    StartWith(100, 1.0f);
    test::PlayerHand hand(*app);
    EXPECT_FALSE(hand.Reachable(PayIn(contract::UPGRADE_OFFLINE_CONTAINER)));
    ASSERT_TRUE(hand.Tap(UnderPanel(contract::UPGRADE_TAB_ONLINE)));
    ASSERT_TRUE(hand.Tap(PayIn(contract::UPGRADE_ONLINE_CONTAINER)));
    ASSERT_TRUE(hand.Tap(UnderPanel(contract::UPGRADE_TAB_OFFLINE))) << "the in-battle gain above 1 opens the tab";
    ASSERT_TRUE(hand.Tap(PayIn(contract::UPGRADE_OFFLINE_CONTAINER)));
    EXPECT_FLOAT_EQ(Manager().onLineCoinGainDegreen, 1.1f);
    EXPECT_FLOAT_EQ(Manager().offLineCoinGainDegreen, 1.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, -1.0f), 1.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, -1.0f), 1.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::ON_LINE_UP_COSER.name, -1), 25);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::OFF_LINE_UP_COSER.name, -1), 25);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1), 52);
}

// Whichever way the offline reward is taken, the stored last-exit time becomes the moment
// it was paid, so the same minutes away cannot pay again.
TEST_F(EconomyRulesTest, TakingTheOfflineRewardStoresTheMomentItWasPaid) {
    const struct {
        bool doubled;
        int coins; // 100 before; 30 minutes at gain 1 earn 60
    } cases[] = {{false, 160}, {true, 220}};
    const std::string bg = std::string(contract::OFFLINE_PANEL_PATH) + "/Sprite-OffLineCoinBg/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubled ? "doubled" : "collected");
        engine::Clock::SetOverride([] { return Origin(); });
        Start(contract::SCENE_MAIN, [] {
            PlayerPrefs::SetString(saved::QUIT_TIME.name, std::to_string(game::OfflineClock::NowSeconds() - 30 * 60));
            PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 100);
        });
        Frames(30);
        const std::string away = PlayerPrefs::GetString(saved::QUIT_TIME.name, "");
        engine::Clock::AdvanceOverride(std::chrono::minutes{4}); // the player reads the panel a while
        const std::string paidAt = std::to_string(game::OfflineClock::NowSeconds());
        ASSERT_NE(away, paidAt);
        test::PlayerHand hand(*app);
        if (c.doubled) {
            ASSERT_TRUE(hand.Tap(bg + "Button-Double"));
            HostSays("OnRewardWatchFinished", "dev,REWARD_OFFLINE_DOUBLE");
        } else {
            ASSERT_TRUE(hand.Tap(bg + "Button-Collection"));
        }
        EXPECT_EQ(Manager().PlayerCoinNumber(), c.coins);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1), c.coins);
        EXPECT_EQ(PlayerPrefs::GetString(saved::QUIT_TIME.name, ""), paidAt);
    }
}

} // namespace
