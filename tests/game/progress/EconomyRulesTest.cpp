// The economy's bookkeeping as the player meets it in the game scene: a purchase through the
// panel's buttons charges the price once, and what an upgrade or a reward changes is what the
// store reads back.

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/ScreensFixture.h"
#include "support/PlayerHand.h"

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
            PlayerPrefs::SetInt("lvIndex", 7);
            PlayerPrefs::SetInt("PlayerCoinNumber", coins);
            PlayerPrefs::SetInt("bulletNumberPerSecond", 4);
            PlayerPrefs::SetFloat("bulletDamage", 1.1f);
            PlayerPrefs::SetFloat("OnLineCoinGainDeGreen", online);
            for (const char* key : {"SpeedUpCoser", "DamageUpCoser", "OnLineUpCoser", "OffLineUpCoser"}) PlayerPrefs::SetInt(key, 24);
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
            EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoinNumber", -1), c.left);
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
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("OnLineCoinGainDeGreen", -1.0f), 1.1f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("OffLineCoinGainDeGreen", -1.0f), 1.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("OnLineUpCoser", -1), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("OffLineUpCoser", -1), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoinNumber", -1), 52);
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
            PlayerPrefs::SetString("QuitTime", std::to_string(game::GamePoorManager::NowSeconds() - 30 * 60));
            PlayerPrefs::SetInt("PlayerCoinNumber", 100);
        });
        Frames(30);
        const std::string away = PlayerPrefs::GetString("QuitTime", "");
        engine::Clock::AdvanceOverride(std::chrono::minutes{4}); // the player reads the panel a while
        const std::string paidAt = std::to_string(game::GamePoorManager::NowSeconds());
        ASSERT_NE(away, paidAt);
        test::PlayerHand hand(*app);
        if (c.doubled) {
            ASSERT_TRUE(hand.Tap(bg + "Button-Double"));
            HostSays("OnRewardWatchFinished", "dev,REWARD_OFFLINE_DOUBLE");
        } else {
            ASSERT_TRUE(hand.Tap(bg + "Button-Collection"));
        }
        EXPECT_EQ(Manager().PlayerCoinNumber(), c.coins);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoinNumber", -1), c.coins);
        EXPECT_EQ(PlayerPrefs::GetString("QuitTime", ""), paidAt);
    }
}

} // namespace
