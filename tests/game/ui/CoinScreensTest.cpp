// The welcome-back panel and the coin and score counters in the whole game scene.

#include <string>

#include "engine/ui/UILabel.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/screens/CoinPanelContro.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "game/ui/screens/ScoreContro.h"
#include "ScreensFixture.h"

namespace saved = game::saved;

namespace {

using game::contract::COIN_PANEL_PATH;
using game::contract::OFFLINE_PANEL_PATH;

// The same payload goes with both OnRewardWatchFinished and OnRewardAdClosed; the message name
// alone decides whether the ad counts as watched.
constexpr const char* DOUBLE_DONE = "dev,REWARD_OFFLINE_DOUBLE";

class OfflinePanelTest : public test::ScreensTest {
protected:
    // The player left `minutes` ago with 100 coins and the starting offline gain (1).
    void ReturnAfter(int minutes) {
        // The quit time is stored as text in whole seconds, so 30 minutes away is written as now
        // minus 1800.
        Start(game::contract::SCENE_MAIN, [minutes] {
            engine::PlayerPrefs::SetString(saved::QUIT_TIME.name, std::to_string(game::OfflineClock::NowSeconds() - minutes * 60));
            engine::PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 100);
        });
        // Twenty frames give the panel time to slide in before a test looks at it or clicks.
        Frames(20);
    }
    // The label and buttons hang under the background sprite, while SlidIn is asked about the
    // panel itself.
    std::string Path(const char* child) { return std::string(OFFLINE_PANEL_PATH) + "/Sprite-OffLineCoinBg/" + child; }
};

TEST_F(OfflinePanelTest, NineteenMinutesAwayOfferNothing) {
    ReturnAfter(19);
    EXPECT_FALSE(SlidIn(OFFLINE_PANEL_PATH));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 100);
}

TEST_F(OfflinePanelTest, ThirtyMinutesAwayAreCollectedOnce) {
    ReturnAfter(30);
    ASSERT_TRUE(SlidIn(OFFLINE_PANEL_PATH));
    // Half an hour at two coins a minute; the label shows the offer alone, without the 100 coins
    // already owned.
    EXPECT_EQ(Find<engine::UILabel>(Path("Label-OffLineCoin"))->Text(), "60");
    Click(Path("Button-Collection"));
    // The second click must find the offer spent: 100 + 60 = 160, where paying twice would give
    // 220.
    Click(Path("Button-Collection"));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 160);
    // Collecting moves the quit time up to now, so the same half hour cannot be paid again from
    // the store. The comparison is exact to the second.
    EXPECT_EQ(engine::PlayerPrefs::GetString(saved::QUIT_TIME.name, ""), std::to_string(game::OfflineClock::NowSeconds()));
    Frames(20);
    EXPECT_TRUE(SlidIn(OFFLINE_PANEL_PATH, false));
}

TEST_F(OfflinePanelTest, DoublingPaysTwiceTheOfferOnce) {
    ReturnAfter(30);
    HostSays("OnRewardWatchFinished", DOUBLE_DONE);
    EXPECT_EQ(Manager().PlayerCoinNumber(), 100) << "nobody asked for this advertisement";
    Click(Path("Button-Double"));
    EXPECT_EQ(host->Count("showRewardAd REWARD_OFFLINE_DOUBLE"), 1);
    HostSays("OnRewardWatchFinished", DOUBLE_DONE);
    // A repeated finished message has no open request left to answer: 100 + 2 * 60 = 220, not 340.
    HostSays("OnRewardWatchFinished", DOUBLE_DONE);
    EXPECT_EQ(Manager().PlayerCoinNumber(), 220);
    Click(Path("Button-Collection"));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 220) << "the panel has paid and closed";
}

TEST_F(OfflinePanelTest, ADoublingClosedEarlyLeavesTheCollectButton) {
    ReturnAfter(30);
    Click(Path("Button-Double"));
    // Closed with no finished message before it, so the request ends unpaid and only the single
    // offer of 60 remains.
    HostSays("OnRewardAdClosed", DOUBLE_DONE);
    EXPECT_FALSE(Shown(Path("Button-Double")));
    EXPECT_TRUE(Shown(Path("Button-Collection")));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 100);
    Click(Path("Button-Collection"));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 160);
}

TEST_F(OfflinePanelTest, WithoutAnAdTheDoubleButtonIsHiddenUntilTheRequestedOneIsIn) {
    // Set before the scene starts, because the panel already chooses its buttons while opening.
    host->loaded = false;
    ReturnAfter(30);
    EXPECT_FALSE(Shown(Path("Button-Double")));
    EXPECT_TRUE(Shown(Path("Button-Collection")));
    EXPECT_EQ(host->Count("loadRewardAd REWARD_OFFLINE_DOUBLE"), 1) << "nothing else asks for it";
    host->loaded = true;
    // The test only flips the flag and sends no host message, so the panel has to notice the
    // loaded advertisement by itself while it is open.
    Frames(45);
    EXPECT_TRUE(Shown(Path("Button-Double")));
}

class CountersTest : public test::ScreensTest {};

TEST_F(CountersTest, ThreeScoreChangesInARowMakeOnePopThatStaysAtItsLastStep) {
    Start();
    auto& label = *Find<game::ScoreContro>(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Label-Score");
    Frames(2); // both pops idle
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        // Changes land on frames 0, 1 and 2, the later two while the first pop is still growing.
        if (i < 3) label.UpdateScore(10 * (i + 1));
        app->RunFrame();
        scales.push_back(label.GetTransform().LocalScale().x);
    }
    // Frame 0 starts the pop (1 step) and the score's own update moves it at once to 2.
    const float k = game::ScoreContro::SCALE_FACTORY;
    // Later changes neither restart nor stack the pop: a restart on each change would hold the
    // first three frames at 1 + 2k. After the fourth step the scale stays there instead of
    // returning to 1.
    const std::vector<float> expected = {1 + 2 * k, 1 + 3 * k, 1 + 4 * k, 1 + 4 * k, 1 + 4 * k, 1 + 4 * k};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
    // The text still follows the latest score, even though that change started no pop of its own.
    EXPECT_EQ(Find<engine::UILabel>(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/Label-Score")->Text(), "30");
}

TEST_F(CountersTest, TheCoinCounterSlidesAwayInBattleAndBackOnTheNextCoin) {
    Start();
    auto& counter = *Find<game::CoinPanelContro>(COIN_PANEL_PATH);
    Frames(120);
    EXPECT_FALSE(counter.isHiden) << "the main menu keeps it";
    Battle().SetGameState(game::EGameState::GameBattle);
    // The 120 menu frames do not count towards hiding: the full 90 run from the start of the
    // battle, and the counter goes on the last of them.
    Frames(89);
    EXPECT_FALSE(counter.isHiden);
    Frames(1);
    EXPECT_TRUE(counter.isHiden);
    Manager().AddCoin(5);
    // The flag flips within AddCoin itself; the slide back on screen needs the frames that follow.
    EXPECT_FALSE(counter.isHiden);
    Frames(20);
    EXPECT_TRUE(SlidIn(COIN_PANEL_PATH));
    Battle().SetGameState(game::EGameState::GameWin);
    // Well over the 90 frames that hide the counter in battle.
    Frames(200);
    EXPECT_FALSE(counter.isHiden) << "the win state keeps it";
}

TEST_F(CountersTest, ACounterSlidAwayInBattleComesBackOnTheWinScreens) {
    // Won on level 1 without a coin in the last 90 frames: the upgrade tutorial asks the
    // player to spend coins, so their count must be on screen before anything is bought.
    Start();
    auto& counter = *Find<game::CoinPanelContro>(COIN_PANEL_PATH);
    Battle().SetGameState(game::EGameState::GameBattle);
    Frames(100);
    ASSERT_TRUE(counter.isHiden);
    for (game::EGameState state : {game::EGameState::GameWin, game::EGameState::GameGuideEnd, game::EGameState::PlayInsti}) {
        // Hides the counter again, so each state has to bring it back itself rather than pass on
        // the previous one's result.
        counter.MoveOut();
        Battle().SetGameState(state);
        Frames(20);
        EXPECT_FALSE(counter.isHiden) << game::EGameStateName(state);
        EXPECT_TRUE(SlidIn(COIN_PANEL_PATH)) << game::EGameStateName(state);
    }
}

} // namespace
