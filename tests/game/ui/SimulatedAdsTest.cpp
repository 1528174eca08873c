// The simulated host's ad network cases, played through the game's own panels.

#include <string>

#include "engine/core/Time.h"
#include "game/platform/SimulatedHostActivity.h"
#include "ScreensFixture.h"

namespace {

using game::contract::DIE_PANEL_PATH;

constexpr int SECOND = 45; // headless frames are 1/45 s

class SimulatedAdsTest : public test::ScreensTest {
protected:
    // Call this before Start(), which installs otherHost in place of the fixture's default host.
    // The returned reference stays valid because otherHost keeps a share of the simulator until
    // the fixture goes.
    game::SimulatedHostActivity& Use(game::ESimAds ads) {
        auto sim = std::make_shared<game::SimulatedHostActivity>(game::SimulatedHostDef{.ads = ads});
        otherHost = sim;
        return *sim;
    }
    // The 20 frames, about 0.44 s, give the die panel time to put up its offers before the caller
    // looks for them with Shown().
    void HitInBattle() {
        Battle().SetGameState(game::EGameState::GameBattle);
        Battle().Lose();
        Frames(20);
    }
    std::string Offer(const char* child) { return std::string(DIE_PANEL_PATH) + "/" + child; }
};

TEST_F(SimulatedAdsTest, TheCaseNamesParse) {
    // The names are parsed in an order where each success has to change ads: Fill to NoFill, to
    // Skip, and back to Fill.
    game::ESimAds ads = game::ESimAds::Fill;
    EXPECT_TRUE(game::ParseSimAds("nofill", ads));
    EXPECT_EQ(ads, game::ESimAds::NoFill);
    EXPECT_TRUE(game::ParseSimAds("skip", ads));
    EXPECT_EQ(ads, game::ESimAds::Skip);
    EXPECT_TRUE(game::ParseSimAds("fill", ads));
    EXPECT_EQ(ads, game::ESimAds::Fill);
    // Matching is case sensitive.
    EXPECT_FALSE(game::ParseSimAds("Fill", ads));
    EXPECT_EQ(ads, game::ESimAds::Fill);
}

TEST_F(SimulatedAdsTest, FillPlaysTheRevivalWithTheGameStoppedBehindIt) {
    auto& sim = Use(game::ESimAds::Fill);
    Start();
    Frames(SECOND);
    HitInBattle();
    // Either of two offers can be up after a hit, so the click goes to the one that is shown.
    const std::string again = Offer(Shown(Offer("Again-Reward")) ? "Again-Reward/Button-Again" : "Again-RewardNoMulti/Button-Again");
    Click(again);
    EXPECT_TRUE(sim.IsShowing());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The advertisement has to end after 3 * 45 + 2 = 137 frames although the time scale is 0, so
    // it can't be timed by scaled game time.
    Frames(3 * SECOND + 2);
    EXPECT_FALSE(sim.IsShowing());
    EXPECT_EQ(Battle().revivalTime, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SimulatedAdsTest, NoFillShowsTheOfferUnavailableAndGrantsNothing) {
    auto& sim = Use(game::ESimAds::NoFill);
    Start();
    Frames(2 * SECOND);
    HitInBattle();
    EXPECT_TRUE(Shown(Offer("Label-NoOffer")));
    EXPECT_FALSE(Shown(Offer("Again-Reward")));
    EXPECT_FALSE(Shown(Offer("Again-RewardNoMulti")));
    // No button is on screen to press, so the request goes straight to the bridge.
    Bridge().CallShowRewardAd("REWARD_REVIVAL");
    EXPECT_FALSE(sim.IsShowing());
    Frames(2 * SECOND);
    EXPECT_EQ(Battle().revivalTime, 1) << "the countdown ran out: the refusal counts, no revival";
    // The filled case also ends with revivalTime at 1, so the count alone can't tell a refusal
    // from a revival; isLosed does.
    EXPECT_TRUE(Battle().isLosed);
}

TEST_F(SimulatedAdsTest, SkipClosesTheRevivalEarlyWithoutAReward) {
    auto& sim = Use(game::ESimAds::Skip);
    Start();
    Frames(SECOND);
    HitInBattle();
    const bool boost = Shown(Offer("Again-Reward"));
    Click(Offer(boost ? "Again-Reward/Button-Again" : "Again-RewardNoMulti/Button-Again"));
    // 47 frames are enough here, against 137 for an advertisement watched to its end.
    Frames(SECOND + 2);
    EXPECT_FALSE(sim.IsShowing());
    EXPECT_EQ(Battle().revivalTime, 0);
    EXPECT_FALSE(Shown(Offer("Again-Reward")));
    EXPECT_TRUE(Battle().isLosed) << "the car stays hit";
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SimulatedAdsTest, AnInterstitialShownBeforeASceneLoadGoesOnOverTheNewScene) {
    auto& sim = Use(game::ESimAds::Fill);
    Start();
    Frames(SECOND);
    Bridge().CallShowInstatialAd("INSTITIAL_REVIVAL");
    engine::SceneManager::LoadScene(game::contract::SCENE_MAIN03_AI);
    Frames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), game::contract::SCENE_MAIN03_AI);
    EXPECT_TRUE(sim.IsShowing());
    EXPECT_NE(engine::GameObject::Find("Sim Ad Overlay"), nullptr) << "the overlay survived the load";
    // With the two frames run after the load this makes 137, the same length as without a scene
    // change, so the load neither restarts nor cuts the advertisement.
    Frames(3 * SECOND);
    EXPECT_FALSE(sim.IsShowing());
    EXPECT_EQ(engine::GameObject::Find("Sim Ad Overlay"), nullptr);
    Frames(SECOND);
    Bridge().CallShowRewardAd("REWARD_LOSE_COIN");
    EXPECT_TRUE(sim.IsShowing()) << "the next advertisement is not refused";
}

} // namespace
