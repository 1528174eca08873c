// The tutorials in the game scene: the upgrade tutorial's two steps, played by taps, and
// the hint cards, which show on the first two levels and, the level being saved, not again
// after a restart.

#include "engine/ui/TweenPosition.h"
#include "game/battle/BattleManager.h"
#include "game/progress/PlayState.h"
#include "game/ui/guide/GuideManager.h"
#include "game/ui/upgrade/SpeedUpContro.h"
#include "game/ui/UpgradeFixture.h"
#include "support/PlayerHand.h"

using namespace test;
namespace contract = game::contract;

namespace {

game::BattleManager& Battle() {
    return *engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
}

std::string InGuide(const std::string& child) { return std::string(contract::UPGRADE_GUIDE_PATH) + "/" + child; }

engine::TweenPosition& Card(int code) {
    return *engine::SceneManager::GetActiveScene()
                .FindByPath(std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" + contract::GUIDE_PANEL_NAMES[code], false)
                ->GetComponent<engine::TweenPosition>();
}

bool Sliding(int code) { return Card(code).IsEnabled() && Card(code).Direction() > 0.0f; }

} // namespace

TEST_F(UpgradeTest, TheUpgradeTutorialStepsGiveTheFixedFreeUpgradeByTheOverlayOnly) {
    struct Step {
        int level;
        const char* tab;           ///< the overlay tab the step asks for
        const char* otherTab;      ///< the overlay tab it hides
        const char* tabHand;
        const char* realPay;       ///< the real pay button kept hidden during the step
        const char* upgradeButton; ///< the overlay's free upgrade button
        const char* purchaseEvent; ///< never sent by the tutorial
    };
    const Step steps[] = {
        {1, contract::UPGRADE_TAB_SPEED, contract::UPGRADE_TAB_FIRE, contract::GUIDE_SPEED_HAND,
         "Sprite-BottomBg/Container-SpeedUp/Button-UpGrade", contract::GUIDE_UPGRADE_SPEED_BUTTON, "upgrade_speed speedup"},
        {2, contract::UPGRADE_TAB_FIRE, contract::UPGRADE_TAB_SPEED, contract::GUIDE_FIRE_HAND,
         "Sprite-BottomBg/Container-DamageUp/Button-UpGrade", contract::GUIDE_UPGRADE_DAMAGE_BUTTON, "upgrade_damage damageup"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("after level " + std::to_string(s.level));
        Start();
        manager->playerCoinNumber = 500;
        manager->bulletNumberPerSecond = 5; // the fire tab is open for the second step
        manager->onLineCoinGainDegreen = 1.1f; // and so is the offline tab, which the overlay covers
        Panel().OnGuidCheck();
        Battle().currentLevelIndex = s.level;
        Battle().SetGameState(game::EGameState::GameGuideEnd);
        app->RunFrame();

        ASSERT_TRUE(Shown(contract::UPGRADE_GUIDE_PATH));
        EXPECT_TRUE(Shown(InGuide(s.tab)));
        EXPECT_TRUE(Shown(InGuide(s.tabHand)));
        EXPECT_FALSE(Shown(InGuide(s.otherTab)));
        EXPECT_FALSE(Shown(InGuide(contract::GUIDE_UPGRADE_HAND)));
        EXPECT_FALSE(Shown(UnderPanel(s.realPay)));

        // A tap anywhere else lands on the overlay's dim: the real open tab does not answer.
        Tap(UnderPanel(contract::UPGRADE_TAB_OFFLINE));
        EXPECT_FALSE(Shown(UnderPanel(contract::UPGRADE_OFFLINE_CONTAINER)));

        Tap(InGuide(s.tab));
        EXPECT_TRUE(Shown(InGuide(contract::GUIDE_UPGRADE_HAND)));
        EXPECT_FALSE(Shown(InGuide(s.tabHand)));
        EXPECT_FALSE(Shown(UnderPanel(s.realPay))) << "still hidden after the tab chose its container";
        EXPECT_EQ(Battle().GameState(), game::EGameState::GameGuideEnd);

        Tap(InGuide(s.upgradeButton));
        EXPECT_FALSE(Shown(contract::UPGRADE_GUIDE_PATH));
        EXPECT_TRUE(Shown(UnderPanel(s.realPay)));
        EXPECT_EQ(manager->playerCoinNumber, 500);
        EXPECT_EQ(host->Count(s.purchaseEvent), 0);
        if (s.level == 1) {
            EXPECT_EQ(manager->bulletNumberPerSecond, 12);
            EXPECT_EQ(manager->speedUpCoser, 10);
        } else {
            EXPECT_FLOAT_EQ(manager->bulletDamage, 2.0f);
            EXPECT_EQ(manager->damageUpCoser, 50);
        }
        // CollectBossIcon, and then one state a frame towards the next level.
        EXPECT_NE(Battle().GameState(), game::EGameState::GameGuideEnd);
    }
}

TEST_F(UpgradeTest, HintCardsShowOnLevelsOneAndTwoOnlyAndNotAgainAfterARestart) {
    TempFolder folder;
    auto startLevel = [&](int level) {
        manager->currentLevelIndex = level;
        manager->SaveLevelIndex();
        Battle().InitParams();
        Battle().SetGameState(game::EGameState::GameGuideStart);
        app->RunFrame();
    };

    Start(&folder);
    startLevel(1);
    EXPECT_TRUE(Sliding(0));
    for (int code = 1; code < 5; ++code) EXPECT_FALSE(Card(code).IsEnabled()) << code;
    test::RunFrames(*app, 140);
    EXPECT_LT(Card(0).Direction(), 0.0f) << "taken down after 140 frames";
    // Level 1 won: the index moves on and is saved.
    game::PlayState::Live()->AddLvIndex();

    Start(&folder);
    EXPECT_EQ(manager->CurrentLevelIndex(), 2);
    Battle().InitParams();
    Battle().SetGameState(game::EGameState::GameGuideStart);
    app->RunFrame();
    EXPECT_FALSE(Card(0).IsEnabled()) << "the first card is not shown again";
    EXPECT_TRUE(Sliding(1));
    test::RunFrames(*app, 20);
    Tap(std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME + "/" + contract::GUIDE_PANEL_NAMES[1] + "/Button-Ok");
    EXPECT_LT(Card(1).Direction(), 0.0f);
    EXPECT_EQ(Battle().GameState(), game::EGameState::GameBattle) << "the tap starts the battle at once";

    startLevel(3);
    for (int code = 0; code < 5; ++code) EXPECT_FALSE(Sliding(code)) << code;
    engine::GameObject::Find(contract::GUIDE_MANAGER_NAME)->GetComponent<game::GuideManager>()->ShowGuidePanel(5);
    for (int code = 0; code < 5; ++code) EXPECT_FALSE(Sliding(code)) << "code 5 is no card";
}

// The tutorial's free upgrade may leave the advertisement offer standing on its button (a
// player who has gone five levels without upgrading and fires 7 shots a second or more):
// the button then shows the offer or the price, never both on top of each other.
TEST_F(UpgradeTest, AfterTheTutorialsFreeUpgradeTheButtonShowsEitherTheOfferOrThePrice) {
    struct Step {
        int level;
        const char* tab;
        const char* upgradeButton;
        const char* container;
        game::ECurrentShpwPanel_Type offerOn;
    };
    const Step steps[] = {
        {1, contract::UPGRADE_TAB_SPEED, contract::GUIDE_UPGRADE_SPEED_BUTTON, contract::UPGRADE_SPEED_CONTAINER,
         game::ECurrentShpwPanel_Type::SpeedPanel},
        {2, contract::UPGRADE_TAB_FIRE, contract::GUIDE_UPGRADE_DAMAGE_BUTTON, contract::UPGRADE_DAMAGE_CONTAINER,
         game::ECurrentShpwPanel_Type::DamagePanel},
    };
    for (const Step& s : steps) {
        for (const bool offerAllowed : {true, false}) {
            SCOPED_TRACE("after level " + std::to_string(s.level) + (offerAllowed ? ", offer allowed" : ", no offer"));
            Start();
            test::PlayerHand hand(*app);
            manager->bulletNumberPerSecond = 12;
            manager->SetStillPlayLevel(offerAllowed ? 5 : 0);
            manager->SetCurrentPanelType(s.offerOn);
            Panel().OnGuidCheck();
            Battle().currentLevelIndex = s.level;
            Battle().SetGameState(game::EGameState::GameGuideEnd);
            app->RunFrame();

            ASSERT_TRUE(hand.Tap(InGuide(s.tab)));
            ASSERT_TRUE(hand.Tap(InGuide(s.upgradeButton)));
            ASSERT_FALSE(Shown(contract::UPGRADE_GUIDE_PATH));

            const std::string container = UnderPanel(s.container) + "/";
            const bool offer = Shown(container + contract::UPGRADE_AD_BUTTON);
            const bool price = Shown(container + contract::UPGRADE_PAY_BUTTON);
            EXPECT_NE(offer, price) << "offer " << offer << ", price " << price;
            EXPECT_EQ(offer, offerAllowed);
            if (offerAllowed) {
                EXPECT_TRUE(hand.Reachable(container + contract::UPGRADE_AD_BUTTON));
            }
        }
    }
}
