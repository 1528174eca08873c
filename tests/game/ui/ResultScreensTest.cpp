// The revival, lose and win panels in the whole game scene, driven as the battle drives
// them and answered as the host answers.

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/player/PlayerController.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/screens/DiePanelContro.h"
#include "game/ui/screens/LevelCellContro.h"
#include "game/ui/screens/SliderExpContro.h"
#include "ScreensFixture.h"

namespace saved = game::saved;

namespace {

using game::contract::DIE_PANEL_PATH;
using game::contract::LOSE_PANEL_PATH;
using game::contract::WIN_PANEL_PATH;

// The part after the comma is the name that the game passes to showRewardAd. Finished and closed
// messages carry the same text and differ only in the operation.
constexpr const char* REVIVAL_DONE = "dev,REWARD_REVIVAL";
constexpr const char* COIN_DONE = "dev,REWARD_LOSE_COIN";
// Long enough for a panel's slide to end, which SlidIn requires: it rejects a tween that is still
// running.
constexpr int SLIDE_FRAMES = 20;

class RevivalTest : public test::ScreensTest {
protected:
    // A stone reaches the car in battle; the revival panel slides in.
    void Hit() {
        // The state is set on every hit, so Hit can be repeated after a revival.
        Battle().SetGameState(game::EGameState::GameBattle);
        Battle().Lose();
        Frames(SLIDE_FRAMES);
    }
    // The again button of whichever offer is up.
    std::string AgainButton() {
        // The boost offer is tested first; if it is hidden, the path of the other one is returned
        // without a check.
        const std::string boost = std::string(DIE_PANEL_PATH) + "/Again-Reward";
        return (Shown(boost) ? boost : std::string(DIE_PANEL_PATH) + "/Again-RewardNoMulti") + "/Button-Again";
    }
    // The car is looked up on each call, and a scene without one counts as not invincible.
    bool Invincible() {
        engine::GameObject* car = engine::GameObject::FindWithTag(game::contract::TAG_PLAYER);
        return car && car->GetComponent<game::PlayerController>()->isInvincible;
    }
};

TEST_F(RevivalTest, AcceptThenFinishedRevivesOnceWithInvincibility) {
    Start();
    Hit();
    ASSERT_TRUE(SlidIn(DIE_PANEL_PATH));
    // The panel is already up here, so an open offer alone must not be enough: the reward has to
    // have been asked for.
    HostSays("OnRewardWatchFinished", REVIVAL_DONE);
    EXPECT_EQ(Battle().revivalTime, 0) << "a finished message nobody asked for grants nothing";

    Click(AgainButton());
    EXPECT_EQ(host->Count("showRewardAd REWARD_REVIVAL"), 1);
    HostSays("OnRewardWatchFinished", REVIVAL_DONE);
    EXPECT_EQ(Battle().revivalTime, 1);
    EXPECT_FALSE(Battle().isLosed);
    EXPECT_TRUE(Invincible());
    // Closing comes after finishing and must neither take the revival back nor open the way for a
    // second one.
    HostSays("OnRewardAdClosed", REVIVAL_DONE);
    HostSays("OnRewardWatchFinished", REVIVAL_DONE);
    EXPECT_EQ(Battle().revivalTime, 1) << "a second finished message for the same advertisement";
    Frames(SLIDE_FRAMES);
    // The false asks for the tween at rest at its other end, factor 0, which is off screen.
    EXPECT_TRUE(SlidIn(DIE_PANEL_PATH, false)) << "the panel slid away";
    EXPECT_FALSE(SlidIn(LOSE_PANEL_PATH));
}

TEST_F(RevivalTest, AnAdClosedEarlyGrantsNothingAndTheCountdownEndsInTheLosePanel) {
    Start();
    Hit();
    Click(AgainButton());
    // Closed arrives without a finished message before it, which is how an advertisement broken
    // off early looks to the game.
    HostSays("OnRewardAdClosed", REVIVAL_DONE);
    EXPECT_EQ(Battle().revivalTime, 0);
    EXPECT_FALSE(Shown(std::string(DIE_PANEL_PATH) + "/Again-Reward"));
    EXPECT_TRUE(Find<game::DiePanelContro>(DIE_PANEL_PATH)->countDowning) << "the countdown goes on";
    // These tests take 45 frames as a second, so this is five seconds, enough for the rest of the
    // countdown and the slide.
    Frames(45 * 5);
    EXPECT_TRUE(SlidIn(LOSE_PANEL_PATH));
    EXPECT_EQ(Battle().levelsLost, 1);
    HostSays("OnRewardWatchFinished", REVIVAL_DONE);
    EXPECT_TRUE(Battle().isLosed) << "a late finished message cannot revive from the lose panel";
}

TEST_F(RevivalTest, TwoRevivalsThenTheNextHitOpensTheLosePanel) {
    Start();
    for (int i = 0; i < 2; ++i) {
        Hit();
        Click(AgainButton());
        HostSays("OnRewardWatchFinished", REVIVAL_DONE);
        // The panel has to be fully away before the next hit, or that hit would meet a slide still
        // under way.
        Frames(SLIDE_FRAMES);
    }
    EXPECT_EQ(Battle().revivalTime, 2);
    // Two revivals are the limit, so this third hit must skip the offer. Hit already waits for the
    // slide, so both panels can be checked at once.
    Hit();
    EXPECT_TRUE(SlidIn(DIE_PANEL_PATH, false));
    EXPECT_TRUE(SlidIn(LOSE_PANEL_PATH));
}

TEST_F(RevivalTest, RefusingOpensTheLosePanel) {
    Start();
    Hit();
    EXPECT_FALSE(Shown(std::string(DIE_PANEL_PATH) + "/Button-Continue")) << "hidden for the first two seconds";
    // With the 20 frames in Hit this makes 115, past the 90 that two seconds take.
    Frames(95);
    Click(std::string(DIE_PANEL_PATH) + "/Button-Continue");
    Frames(SLIDE_FRAMES);
    EXPECT_TRUE(SlidIn(LOSE_PANEL_PATH));
    EXPECT_TRUE(Battle().isLosed);
    EXPECT_EQ(host->Count("showRewardAd REWARD_REVIVAL"), 0);
}

TEST_F(RevivalTest, WithoutAnAdTheOfferIsUnavailableAndThePanelClosesAfterASecond) {
    // Set before Start, so the game finds no advertisement from its first frame.
    host->loaded = false;
    Start();
    Battle().SetGameState(game::EGameState::GameBattle);
    Battle().Lose();
    // Hit is not used because its wait would eat into the single second this panel stays. The
    // continue button must be up at once here, without the usual two seconds.
    Frames(2);
    EXPECT_TRUE(Shown(std::string(DIE_PANEL_PATH) + "/Label-NoOffer"));
    EXPECT_FALSE(Shown(std::string(DIE_PANEL_PATH) + "/Again-Reward"));
    EXPECT_FALSE(Shown(std::string(DIE_PANEL_PATH) + "/Again-RewardNoMulti"));
    EXPECT_TRUE(Shown(std::string(DIE_PANEL_PATH) + "/Button-Continue"));
    // At least one request is expected; how often the game retries is left open.
    EXPECT_GE(host->Count("loadRewardAd REWARD_REVIVAL"), 1);
    Frames(45 + SLIDE_FRAMES);
    EXPECT_TRUE(SlidIn(LOSE_PANEL_PATH));
}

class LosePanelTest : public test::ScreensTest {};

TEST_F(LosePanelTest, TheBonusIsTwiceTheAdCoinValueNeverBelow36AndIsPaidOnce) {
    struct Case {
        int lvCoin;
        int broken; // of 40
        const char* shown;
        int paid;
    };
    // With half the level broken the rows pay four times lvCoin: 20 gives 80, 10 gives 40 and 9
    // gives exactly 36. Below that the floor of 36 applies.
    const Case cases[] = {
        {20, 20, "80", 80},
        {20, 0, "36", 36},  // nothing broken: no value, the fallback
        {1, 32, "36", 36},  // 80 % cleared with one coin is worth 2: never less than failing at once
        {9, 20, "36", 36},  // worth 36: the fallback itself
        {10, 20, "40", 40}, // just above it
    };
    for (const Case c : cases) {
        SCOPED_TRACE(c.lvCoin);
        Start();
        Manager().SetPlayerCoinNumber(100);
        // The coins, the total and the broken count must be in place before ShowOverPage, since
        // the label is checked against them once the panel is up.
        Battle().lvCoin = c.lvCoin;
        Battle().currentLevelModel->mTotalExp = 40;
        Battle().breakedNumber = c.broken;
        Battle().ShowOverPage();
        Frames(SLIDE_FRAMES);
        const std::string gain = std::string(LOSE_PANEL_PATH) + "/Button-GainCoin";
        EXPECT_EQ(Find<engine::UILabel>(gain + "/Label")->Text(), c.shown);
        Click(gain);
        EXPECT_EQ(host->Count("showRewardAd REWARD_LOSE_COIN"), 1);
        HostSays("OnRewardWatchFinished", COIN_DONE);
        // The repeated message must not pay again: the first row ends at 180 coins, not 260.
        HostSays("OnRewardWatchFinished", COIN_DONE);
        EXPECT_EQ(Manager().PlayerCoinNumber(), 100 + c.paid);
        EXPECT_FALSE(Shown(gain));
        EXPECT_FALSE(Shown(std::string(LOSE_PANEL_PATH) + "/Label-Bouns"));
        // The host outlives Start, so without this the second case would count two advertisements.
        host->calls.clear();
    }
}

TEST_F(LosePanelTest, ContinueReloadsMain02FromMain02AndMain03AiOtherwise) {
    const std::pair<const char*, const char*> cases[] = {
        {"main", "main03_ai"}, {"main02", "main02"}, {"main03_ai", "main03_ai"}};
    for (const auto& [from, to] : cases) {
        Start(from);
        Battle().ShowOverPage();
        Frames(SLIDE_FRAMES);
        const std::string button = std::string(LOSE_PANEL_PATH) + "/Button-Continue";
        EXPECT_FALSE(Shown(button)) << "hidden for the first two seconds";
        // Together with the slide this is 100 frames, just past the two seconds for which the
        // button is hidden.
        Frames(80);
        ASSERT_TRUE(Shown(button));
        Click(button);
        Click(button); // a second press before the load is not a second load
        // The load happens in a later frame, so the scene's name is read only after these.
        Frames(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), to) << from;
        EXPECT_FALSE(SlidIn(LOSE_PANEL_PATH)) << "the new scene starts without the lose panel";
    }
}

TEST_F(LosePanelTest, ABetterScoreBecomesTheBestAndTheShareIsShownInWholePercent) {
    Start(game::contract::SCENE_MAIN, [] { engine::PlayerPrefs::SetInt(saved::BEST_SCORE.name, 300); });
    Battle().score = 480;
    // Nothing broken pins the share to 0 %, whatever the level's total is.
    Battle().breakedNumber = 0;
    Battle().ShowOverPage();
    Frames(2);
    EXPECT_EQ(Manager().BestScore(), 480);
    EXPECT_EQ(Find<engine::UILabel>(std::string(LOSE_PANEL_PATH) + "/Label-Score")->Text(), "480");
    // The label must show the new best, not the seeded 300, so the record has to be updated before
    // the text is filled in.
    EXPECT_EQ(Find<engine::UILabel>(std::string(LOSE_PANEL_PATH) + "/Label-BestScore")->Text(), "Best: 480");
    EXPECT_EQ(Find<engine::UILabel>(std::string(LOSE_PANEL_PATH) + "/Label-CompletePercent")->Text(), "0% of the level cleared");
}

TEST_F(LosePanelTest, TheWinPanelShowsScoreAndLevelOrTheBossLine) {
    for (const game::ELevelType type : {game::ELevelType::Normal, game::ELevelType::Boss}) {
        Start();
        // Start replaces the play state, so the level type is set after it and before Win picks
        // the line to show.
        Play().currentLevelType = type;
        Battle().score = 760;
        Battle().currentLevelIndex = 7;
        Battle().Win();
        Frames(SLIDE_FRAMES + 10);
        const std::string win = std::string(WIN_PANEL_PATH) + "/Win";
        EXPECT_TRUE(SlidIn(WIN_PANEL_PATH));
        EXPECT_EQ(Find<engine::UILabel>(win + "/Label-Score")->Text(), "760");
        const bool boss = type == game::ELevelType::Boss;
        EXPECT_EQ(Shown(win + "/Label-LevelInfo"), !boss);
        EXPECT_EQ(Shown(win + "/Label-BossLevelInfo"), boss);
        // The level text is filled in for a boss as well, only hidden; Find reads it either way.
        EXPECT_EQ(Find<engine::UILabel>(win + "/Label-LevelInfo")->Text(), "Level 7");
    }
}

class StripTest : public test::ScreensTest {};

TEST_F(StripTest, CellsFollowTheLevelAndThePercentageIsWhole) {
    Start();
    auto& strip = *Find<game::SliderExpContro>(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Progress-Exp");
    using S = game::ELevelCellState;
    const S P = S::HadPlay, C = S::Playing, W = S::WillPlay;
    struct Case {
        int level;
        std::array<S, 4> states;
        std::array<const char*, 4> numbers;
    };
    // The rows fit groups of five levels shown in four cells. Level 7 leaves remainder 2, so the
    // second cell is playing; level 10 leaves 0, so all four of 6 to 9 are played. Order matters:
    // one strip serves all the rows, and -3 expects what 10 left behind.
    const Case cases[] = {
        {1, {C, W, W, W}, {"1", "2", "3", "4"}},
        {7, {P, C, W, W}, {"6", "7", "8", "9"}},
        {9, {P, P, P, C}, {"6", "7", "8", "9"}},
        {10, {P, P, P, P}, {"6", "7", "8", "9"}},
        {-3, {P, P, P, P}, {"6", "7", "8", "9"}}, // a negative remainder changes nothing
    };
    for (const Case& c : cases) {
        strip.SetLevelCellData(c.level);
        const auto& cells = strip.Cells();
        // The loop below indexes four cells, so a wrong count must stop the test.
        ASSERT_EQ(cells.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cells[i]->CellState(), c.states[i]) << c.level << " cell " << i;
            engine::UILabel* number = engine::UIFind::Get<engine::UILabel>(cells[i]->GetGameObject(), "Label-Level");
            EXPECT_EQ(number->Text(), c.numbers[i]) << c.level << " cell " << i;
            // The cell being played is drawn larger than the others, 60 against 45.
            const float side = c.states[i] == C ? 60.0f : 45.0f;
            EXPECT_EQ(cells[i]->GetGameObject().GetComponent<engine::UISprite>()->width, side);
        }
    }
    auto* percent = engine::UIFind::Get<engine::UILabel>(strip.GetGameObject(), "Label-PercentValue");
    // The percentage is cut, not rounded: 0.999 gives 99% and 0.456 gives 45%, so 100% appears
    // only for a full bar.
    for (const auto& [value, text] : {std::pair{0.0f, "0%"}, {0.999f, "99%"}, {0.456f, "45%"}, {1.0f, "100%"}}) {
        strip.UpdateSlider(value);
        EXPECT_EQ(percent->Text(), text) << value;
    }
}

} // namespace
