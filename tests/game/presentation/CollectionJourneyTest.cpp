// The collections as a player gets through them: from the main menu's buttons, by swiping
// the strip, tapping its arrows or pressing the keys, to a bought and chosen car or theme
// that the next battle shows and the store keeps.

#include <string>

#include "engine/os/DeviceControls.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/BattleManager.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/PlayerHand.h"
#include "support/TempFolder.h"

namespace saved = game::saved;

using namespace engine;
using test::CollectionTest;
using test::PlayerHand;

namespace {

const std::string CARS = std::string(game::contract::CAR_POOL_PANEL_PATH) + "/";
const std::string THEMES = std::string(game::contract::UI_ROOT_NAME) + "/" + game::contract::THEME_POOL_PANEL_NAME + "/";
const std::string MENU = std::string(game::contract::MAIN_UPPER_PANEL_PATH) + "/";

enum class EWay { Swipe, Arrow, Keys };
const char* Name(EWay w) { return w == EWay::Swipe ? "swipe" : w == EWay::Arrow ? "arrow" : "keys"; }

class CollectionJourneyTest : public CollectionTest {
protected:
    void TearDown() override {
        DeviceControls::SetOverride(std::nullopt);
        CollectionTest::TearDown();
    }

    // One step to the next cell of the open strip in `frame`, the way the player chose, and
    // time for the strip to settle.
    void StepRight(PlayerHand& hand, const std::string& frame, const std::string& cell, EWay way) {
        switch (way) {
        case EWay::Swipe: EXPECT_TRUE(hand.Swipe(frame + "Scroll View/Grid/" + cell, -320.0f)); break;
        case EWay::Arrow: EXPECT_TRUE(hand.Tap(frame + "Arrows/Button-ArrowRight")); break;
        case EWay::Keys:
            DeviceControls::SetOverride(ControlState{.keyRight = true});
            hand.Wait(3); // held: one step, not one a frame
            DeviceControls::SetOverride(ControlState{});
            hand.Wait(1);
            break;
        }
        hand.Wait(60);
    }

    // A drag on the field, as the main menu asks for, then time for the battle to begin.
    void StartBattle(PlayerHand& hand) {
        hand.Drag({300, 760}, {420, 760}, 10, true);
        hand.Wait(30);
        hand.Release({420, 760});
        hand.Wait(5);
    }

    game::EGameState State() { return Skins().battleManager->GameState(); }
};

} // namespace

TEST_F(CollectionJourneyTest, ASecondCarIsBoughtFromTheMenuChosenAndDrivenInTheNextBattle) {
    for (EWay way : {EWay::Swipe, EWay::Arrow, EWay::Keys}) {
        SCOPED_TRACE(Name(way));
        test::TempFolder data;
        Start([] {
            PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 250);
            PlayerPrefs::SetInt(saved::LV_INDEX.name, 3); // past the tutorial levels
        }, game::contract::SCENE_MAIN, data.Path());
        PlayerHand hand(*app);
        hand.Wait(10);
        ASSERT_TRUE(hand.Tap(MENU + "Button-Car"));
        hand.Wait(5);
        StepRight(hand, CARS + "Sprite-CarBg/", "Cell-0/Car/root/Body", way);
        EXPECT_EQ(State(), game::EGameState::GameStart) << "the strip moved, the level did not start behind it";
        EXPECT_EQ(Cars().currentIndex, 1);
        EXPECT_NEAR(Cars().carScorollView->GetTransform().LocalPosition().x, -300.0f, 1.0f);
        ASSERT_TRUE(hand.Tap(CARS + "Button-Buy"));
        EXPECT_EQ(Manager().PlayerCoinNumber(), 150);
        ASSERT_TRUE(hand.Tap(CARS + "Button-Ok"));
        hand.Wait(3);
        EXPECT_FALSE(Cars().IsShown());

        // Opened again on the car now driven: no "Use" to tap, a sign that says so instead.
        ASSERT_TRUE(hand.Tap(MENU + "Button-Car"));
        hand.Wait(5);
        EXPECT_FALSE(hand.Reachable(CARS + "Button-Ok"));
        EXPECT_FALSE(hand.Reachable(CARS + "Button-Buy"));
        GameObject* sign = GameObject::Find(CARS + "Sprite-InUse");
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->GetTransform().Find("Label")->GetGameObject().GetComponent<UILabel>()->Text(), "In use");
        const Rect chip = sign->GetComponent<UIWidget>()->ScreenRect();
        hand.TapAt({chip.x + chip.w * 0.5f, chip.y + chip.h * 0.5f});
        EXPECT_TRUE(Cars().IsShown()) << "the sign is no button";
        ASSERT_TRUE(hand.Tap(CARS + "Button-Quit"));
        hand.Wait(3);
        EXPECT_FALSE(Cars().IsShown());

        StartBattle(hand);
        EXPECT_EQ(State(), game::EGameState::GameBattle);
        EXPECT_EQ(CarBody(), "car_01_body");
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(1), 0), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_INDEX.name, -1), 1);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_COST.name, -1), 200);

        // Back in the game later: the car is still the player's and still the one in use.
        app->RunFrame();
        Start({}, game::contract::SCENE_MAIN, data.Path());
        EXPECT_EQ(CarBody(), "car_01_body");
        EXPECT_EQ(Manager().carPool[1], 1);
        EXPECT_EQ(Manager().PlayerCoinNumber(), 150);
    }
}

TEST_F(CollectionJourneyTest, AnUnlockedThemeIsChosenFromTheMenuAndDressesTheNextBattle) {
    for (EWay way : {EWay::Swipe, EWay::Arrow, EWay::Keys}) {
        SCOPED_TRACE(Name(way));
        test::TempFolder data;
        Start([] {
            PlayerPrefs::SetInt(saved::THEM.Name(1), 1);
            PlayerPrefs::SetInt(saved::THEM.Name(2), 1);
            PlayerPrefs::SetInt(saved::LV_INDEX.name, 3);
        }, game::contract::SCENE_MAIN, data.Path());
        PlayerHand hand(*app);
        hand.Wait(10);
        ASSERT_TRUE(hand.Tap(MENU + "Button-BackThems"));
        hand.Wait(5);
        EXPECT_EQ(Themes().themNumberLabel->Text(), "3/11");
        for (const char* cell : {"Cell-0", "Cell-1"})
            StepRight(hand, THEMES + "Sprite-ThemsBg/", std::string(cell) + "/Sprite-Back", way);
        EXPECT_EQ(State(), game::EGameState::GameStart);
        EXPECT_EQ(Themes().currentIndex, 2);
        EXPECT_NEAR(Themes().carScorollView->GetTransform().LocalPosition().x, -800.0f, 1.0f);
        ASSERT_TRUE(hand.Tap(THEMES + "Button-Ok"));
        hand.Wait(3);
        EXPECT_FALSE(Themes().IsShown());
        EXPECT_EQ(Background(), "theme_back_02");

        StartBattle(hand);
        EXPECT_EQ(State(), game::EGameState::GameBattle);
        EXPECT_EQ(Background(), "theme_back_02");
        EXPECT_EQ(PlayerPrefs::GetInt(saved::BACK_THEMS_INDEX.name, -1), 2);

        app->RunFrame();
        Start({}, game::contract::SCENE_MAIN, data.Path());
        EXPECT_EQ(Background(), "theme_back_02");
    }
}

// The counter over the theme strip says how many of its themes are open, out of the themes
// it holds: a player who opened them all must not read more than the whole.
TEST_F(CollectionJourneyTest, TheThemeCounterCountsTheStripsThemesOutOfAllOfThem) {
    struct Case {
        const char* what;
        int savedOpen; // "Them0" .. this one less are 1
        const char* shown;
    };
    const int cells = game::BackThemsPoolContro::backThemNumber;
    for (const Case& c : {Case{"a new player", 1, "1/11"}, Case{"every theme open", cells, "11/11"},
                          Case{"saved slots past the strip open too", 14, "11/11"}}) {
        SCOPED_TRACE(c.what);
        test::TempFolder data;
        Start([&c] {
            for (int i = 0; i < c.savedOpen; ++i) PlayerPrefs::SetInt(saved::THEM.Name(i), 1);
            PlayerPrefs::SetInt(saved::LV_INDEX.name, 3);
        }, game::contract::SCENE_MAIN, data.Path());
        PlayerHand hand(*app);
        hand.Wait(10);
        ASSERT_TRUE(hand.Tap(MENU + "Button-BackThems"));
        hand.Wait(5);
        EXPECT_EQ(Themes().themNumberLabel->Text(), c.shown);
    }
}
