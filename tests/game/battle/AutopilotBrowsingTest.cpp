// The autopilot looks through the collections as a player does, with its finger only: the
// menu's button, a swipe and an arrow on the strip, Buy, Use, the close button. What it
// buys stays bought, and a collection it cannot get through never keeps it from the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PlayerAIController.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace saved = game::saved;

using namespace engine;

namespace {

const std::string MENU = std::string(game::contract::MAIN_UPPER_PANEL_PATH) + "/";
const std::string CARS = std::string(game::contract::CAR_POOL_PANEL_PATH) + "/";
const std::string THEMES = std::string(game::contract::THEMES_POOL_PANEL_PATH) + "/";

// Shown or not: a closed collection hides its widgets.
GameObject* At(const std::string& path) { return SceneManager::GetActiveScene().FindByPath(path, false); }

// Every third level, on its first attempt: level 3 here, past the tutorials.
void ALevelThreePlayerWithCoins() {
    PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 1000);
    PlayerPrefs::SetInt(saved::LV_INDEX.name, 3);
}

class AutopilotBrowsingTest : public test::CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        game::PlayerAIController::requested = true;
    }
    void TearDown() override {
        CollectionTest::TearDown();
        game::PlayerAIController::requested = false;
    }

    // Counts the clicks a button gets and the swipes a strip ends, as seen from the screen.
    void Count(const std::string& button, int& clicks) {
        GameObject* o = At(button);
        ASSERT_NE(o, nullptr) << button;
        o->GetComponent<UIButton>()->onClick.Subscribe(nullptr, [&clicks] { ++clicks; });
    }
    void CountSwipes(const std::string& view, int& swipes) {
        GameObject* o = At(view);
        ASSERT_NE(o, nullptr) << view;
        o->GetComponent<UIScrollView>()->onDragFinished.Subscribe(nullptr, [&swipes] { ++swipes; });
    }

    game::BattleManager& Battle() { return *Skins().battleManager; }

    // Runs until the level's battle begins; false when it has not within `frames`.
    bool UntilTheBattle(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (Battle().GameState() == game::EGameState::GameBattle) return true;
            app->RunFrame();
        }
        return Battle().GameState() == game::EGameState::GameBattle;
    }
};

} // namespace

TEST_F(AutopilotBrowsingTest, WithCoinsItSwipesToACarBuysItDrivesItAndTheStoreKeepsIt) {
    test::TempFolder data;
    Start(ALevelThreePlayerWithCoins, game::contract::SCENE_MAIN, data.Path());
    int carButton = 0, themeButton = 0, carSwipes = 0, themeSwipes = 0, carArrows = 0, buys = 0, uses = 0, closes = 0;
    Count(MENU + "Button-Car", carButton);
    Count(MENU + "Button-BackThems", themeButton);
    CountSwipes(CARS + "Sprite-CarBg/Scroll View", carSwipes);
    CountSwipes(THEMES + "Sprite-ThemsBg/Scroll View", themeSwipes);
    Count(CARS + "Sprite-CarBg/Arrows/Button-ArrowRight", carArrows);
    Count(CARS + "Button-Buy", buys);
    Count(CARS + "Button-Ok", uses);
    Count(THEMES + "Button-Quit", closes);

    ASSERT_TRUE(UntilTheBattle(45 * 60)) << "state " << game::EGameStateName(Battle().GameState());
    EXPECT_EQ(carButton, 1) << "one visit, though choosing the car replaced the car and its hands";
    EXPECT_EQ(carSwipes, 1);
    EXPECT_EQ(carArrows, 1);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(themeButton, 1);
    EXPECT_EQ(themeSwipes, 1);
    EXPECT_EQ(closes, 1) << "a new player's themes beyond the first are locked: nothing to use";
    EXPECT_FALSE(Cars().IsShown());
    EXPECT_FALSE(Themes().IsShown());

    // A swipe and an arrow from car 0 come to car 2, bought at the first price and driven.
    EXPECT_EQ(Manager().PlayerCoinNumber(), 900);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(2), 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_COST.name, -1), 200);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_INDEX.name, -1), 2);
    EXPECT_EQ(CarBody(), "car_02_body");
    EXPECT_NE(std::find(host->events.begin(), host->events.end(), "buy_car 2|2"), host->events.end());

    app->RunFrame();
    Start({}, game::contract::SCENE_MAIN, data.Path());
    EXPECT_EQ(Manager().carPool[2], 1);
    EXPECT_EQ(Manager().PlayerCoinNumber(), 900);
    EXPECT_EQ(CarBody(), "car_02_body");
}

// What it expects and does not find it gives up on after a while, with a warning, and the
// level goes on: a player would be held up there no longer than that.
TEST_F(AutopilotBrowsingTest, WhatItCannotReachItGivesUpOnAndTheLevelStarts) {
    const struct {
        const char* what;
        const char* hidden; ///< switched off once the scene is up
        const char* warning;
    } cases[] = {
        {"no car button in the menu", "UI Root/Panel-MainUpper/Button-Car", "the menu's button of the car collection"},
        {"a car strip that does not show", "UI Root/Panel-CarPool/Sprite-CarBg/Scroll View", "the strip of the car collection"},
        {"no arrows on the theme strip", "UI Root/Panel-BackThemsPool/Sprite-ThemsBg/Arrows", "an arrow of the theme collection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LogCapture log;
        Start(ALevelThreePlayerWithCoins);
        GameObject* hidden = At(c.hidden);
        ASSERT_NE(hidden, nullptr);
        hidden->SetActive(false);
        EXPECT_TRUE(UntilTheBattle(45 * 60)) << "state " << game::EGameStateName(Battle().GameState());
        EXPECT_EQ(log.Count(ELogLevel::Warning, c.warning), 1) << log.Dump();
        EXPECT_EQ(log.Count(ELogLevel::Warning), 1) << log.Dump();
        EXPECT_FALSE(Cars().IsShown());
        EXPECT_FALSE(Themes().IsShown());
    }
}
