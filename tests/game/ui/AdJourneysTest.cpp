// Rewarded advertisements as a player meets them on the game scene: taps on what is on
// screen, the host answering as a device (or the simulated network) does, and what the
// player then sees and what is stored.

#include <chrono>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "ScreensFixture.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

namespace {

using game::contract::BATTLE_UPGRADE_PANEL_PATH;
using game::contract::DIE_PANEL_PATH;
using game::contract::LOSE_PANEL_PATH;
using game::contract::OFFLINE_PANEL_PATH;

constexpr int SECOND = 45; // headless frames are 1/45 s
constexpr int SLIDE_FRAMES = 20;

std::string Under(const char* panel, const std::string& child) { return std::string(panel) + "/" + child; }

class AdJourneyTest : public test::ScreensTest {
protected:
    /// A player past the tutorials, whose fire rate allows the upgrade offer.
    static void SeedVeteran() {
        engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 8);
        engine::PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 7);
        engine::PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 0);
    }
    game::SimulatedHostActivity& UseSim(game::ESimAds ads) {
        auto sim = std::make_shared<game::SimulatedHostActivity>(game::SimulatedHostDef{.ads = ads});
        otherHost = sim;
        return *sim;
    }
    test::PlayerHand& Hand() {
        if (!hand_) hand_ = std::make_unique<test::PlayerHand>(*app);
        return *hand_;
    }
    /// Starts the level with a drag across the field, then keeps the finger off the screen
    /// until a stone runs into the car.
    void PlayUntilHit() {
        if (Battle().GameState() == game::EGameState::GameStart) Hand().Drag({375.0f, 1000.0f}, {475.0f, 1000.0f});
        for (int i = 0; i < 60 * SECOND && !Battle().isLosed; ++i) Frames(1);
        ASSERT_TRUE(Battle().isLosed) << "no stone reached the car in a minute";
        Frames(SLIDE_FRAMES);
    }
    /// The again button of whichever revival offer is up ("" when none is).
    static std::string AgainButton() {
        for (const char* offer : {"Again-Reward", "Again-RewardNoMulti"})
            if (Shown(Under(DIE_PANEL_PATH, offer))) return Under(DIE_PANEL_PATH, std::string(offer) + "/Button-Again");
        return {};
    }
    static int StoredCoins() { return engine::PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1); }
    /// A store last seen three hours ago: 240 coins wait at the offline gain of 1.
    static void SeedAwayThreeHours() {
        SeedVeteran();
        engine::PlayerPrefs::SetString(saved::QUIT_TIME.name, std::to_string(game::OfflineClock::NowSeconds() - 3 * 3600));
    }

    std::unique_ptr<test::PlayerHand> hand_;
};

// ---- revival and the lose bonus on each case of the network ---------------------------------------

TEST_F(AdJourneyTest, RevivalAndLoseBonusAsTheNetworkPlaysThem) {
    struct Case {
        const char* name;
        game::ESimAds ads;
        bool offered;  // the revival and the bonus are on offer
        bool rewarded; // and watching them pays
    };
    const Case cases[] = {
        {"fill", game::ESimAds::Fill, true, true},
        {"nofill", game::ESimAds::NoFill, false, false},
        {"skip", game::ESimAds::Skip, true, false},
    };
    const std::string header = game::contract::BATTLE_UPPER_PANEL_PATH;
    const std::string gain = Under(LOSE_PANEL_PATH, "Button-GainCoin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand_.reset();
        auto& sim = UseSim(c.ads);
        Start(game::contract::SCENE_MAIN, SeedVeteran);
        Frames(SECOND);

        // Each hit offers a revival; watched to the end it brings the car back, twice at most.
        int revived = 0;
        for (int hit = 0; hit < 3 && !SlidIn(LOSE_PANEL_PATH); ++hit) {
            PlayUntilHit();
            if (revived == 2) break; // the third hit goes straight to the lose panel
            ASSERT_TRUE(SlidIn(DIE_PANEL_PATH));
            const std::string again = AgainButton();
            EXPECT_EQ(!again.empty(), c.offered);
            EXPECT_EQ(Shown(Under(DIE_PANEL_PATH, "Label-NoOffer")), !c.offered);
            if (again.empty()) break;
            ASSERT_TRUE(Hand().Tap(again));
            EXPECT_TRUE(sim.IsShowing());
            Frames(3 * SECOND + 5);
            EXPECT_FALSE(sim.IsShowing());
            if (!c.rewarded) {
                EXPECT_TRUE(Battle().isLosed) << "closed early: the car stays hit";
                EXPECT_EQ(Battle().revivalTime, 0);
                break;
            }
            ++revived;
            EXPECT_FALSE(Battle().isLosed);
            EXPECT_EQ(Battle().revivalTime, revived);
        }
        EXPECT_EQ(revived, c.rewarded ? 2 : 0);
        Frames(5 * SECOND + SLIDE_FRAMES); // an unanswered offer runs out into the lose panel
        ASSERT_TRUE(SlidIn(LOSE_PANEL_PATH));
        EXPECT_TRUE(SlidIn(header.c_str(), false)) << "the battle header leaves with the game-over ribbon";

        // The bonus: paid as shown when watched to the end, and stored.
        EXPECT_EQ(Hand().Reachable(gain).operator bool(), c.offered);
        const int before = Manager().PlayerCoinNumber();
        if (c.offered) {
            const int shown = std::stoi(Find<engine::UILabel>(gain + "/Label")->Text());
            ASSERT_TRUE(Hand().Tap(gain));
            Frames(3 * SECOND + 5);
            EXPECT_EQ(Manager().PlayerCoinNumber(), before + (c.rewarded ? shown : 0));
            EXPECT_FALSE(Shown(gain)) << "the bonus is offered once";
        }
        EXPECT_EQ(StoredCoins(), Manager().PlayerCoinNumber());
    }
}

// The lose panel without its bonus (none loaded, or already paid) closes up around what is
// left: Continue follows the level's figures and the card ends under it, no empty box between.
TEST_F(AdJourneyTest, TheLosePanelClosesUpWhenItsBonusIsNotThere) {
    const std::string cont = Under(LOSE_PANEL_PATH, "Button-Continue");
    const std::string gain = Under(LOSE_PANEL_PATH, "Button-GainCoin");
    auto rect = [this](const std::string& path) { return Find<engine::UIWidget>(path)->ScreenRect(); };
    // Between the lowest part shown above Continue and Continue, and between Continue and the card's foot.
    auto expectClosedUp = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(Hand().Reachable(cont));
        const std::string above = Under(LOSE_PANEL_PATH, Shown(gain) ? "Sprite-BackBottom" : "Label-CompletePercent");
        const engine::Rect a = rect(above), c = rect(cont), card = rect(Under(LOSE_PANEL_PATH, "Sprite-Card"));
        EXPECT_LT(c.y - (a.y + a.h), 80.0f) << "space above Continue";
        EXPECT_GT(c.y, a.y + a.h) << "Continue overlaps what is above it";
        EXPECT_LT(card.y + card.h - (c.y + c.h), 80.0f) << "space under Continue";
        EXPECT_GT(card.y + card.h, c.y + c.h) << "Continue hangs out of the card";
    };
    for (game::ESimAds ads : {game::ESimAds::NoFill, game::ESimAds::Fill}) {
        SCOPED_TRACE(ads == game::ESimAds::Fill ? "fill" : "nofill");
        hand_.reset();
        UseSim(ads);
        Start(game::contract::SCENE_MAIN, SeedVeteran);
        Frames(SECOND);
        // No revival taken: each offer runs out.
        for (int hit = 0; hit < 3 && !SlidIn(LOSE_PANEL_PATH); ++hit) {
            PlayUntilHit();
            Frames(5 * SECOND + SLIDE_FRAMES);
        }
        ASSERT_TRUE(SlidIn(LOSE_PANEL_PATH));
        Frames(3 * SECOND); // Continue comes in after a moment
        expectClosedUp("as the panel opens");
        if (ads == game::ESimAds::Fill) {
            ASSERT_TRUE(Hand().Tap(gain));
            Frames(3 * SECOND + 5);
            ASSERT_FALSE(Shown(gain));
            expectClosedUp("once the bonus is paid");
        }
    }
}

// The bonus ad was not loaded when the lose panel opened; the panel asked for one, and once
// it is in, the bonus is offered while the panel is still up, and it pays.
TEST_F(AdJourneyTest, TheLoseBonusIsOfferedOnceItsAdvertisementLoadsWhileThePanelIsUp) {
    const std::string gain = Under(LOSE_PANEL_PATH, "Button-GainCoin");
    host->loaded = false; // no revival on offer either: the hit ends the level
    Start(game::contract::SCENE_MAIN, SeedVeteran);
    Frames(SECOND);
    PlayUntilHit();
    for (int i = 0; i < 10 * SECOND && !SlidIn(LOSE_PANEL_PATH); ++i) Frames(1);
    ASSERT_TRUE(SlidIn(LOSE_PANEL_PATH));
    EXPECT_FALSE(Shown(gain));
    EXPECT_GE(host->Count("loadRewardAd REWARD_LOSE_COIN"), 1) << "the panel asks for its advertisement";

    host->loaded = true;
    Frames(SECOND);
    ASSERT_TRUE(Hand().Tap(gain));
    const int before = StoredCoins();
    HostSays("OnRewardWatchFinished", "dev,REWARD_LOSE_COIN");
    Frames(2);
    EXPECT_EQ(StoredCoins(), before + 36);
    EXPECT_FALSE(Shown(gain)) << "paid once";
}

// ---- the run's figures in the exit report ----------------------------------------------------------

TEST_F(AdJourneyTest, TheReportCountsTheWholeRunAcrossSceneLoads) {
    host->loaded = false; // no revival on offer: each hit ends the level
    Start(game::contract::SCENE_MAIN, SeedVeteran);
    auto report = [this] {
        nlohmann::json r;
        app->GetReport().Contribute(r);
        return r.at("game");
    };
    auto playAndLose = [this] {
        // The finger stays down and sweeps the field, so the cannon fires until a stone gets through.
        Hand().Drag({375.0f, 1000.0f}, {380.0f, 1000.0f}, 10, true);
        engine::Vec2 at{};
        for (int i = 0; i < 90 * SECOND && !Battle().isLosed; ++i) {
            at = {375.0f + 250.0f * std::sin(static_cast<float>(i) / 40.0f), 1000.0f};
            Hand().MoveTo(at);
        }
        Hand().Release(at);
        ASSERT_TRUE(Battle().isLosed);
        Frames(3 * SECOND + SLIDE_FRAMES); // the offer runs out, and the continue button comes after two seconds
        ASSERT_TRUE(SlidIn(LOSE_PANEL_PATH));
    };
    playAndLose();
    const nlohmann::json first = report();
    EXPECT_EQ(first.at("levelsLost"), 1);
    EXPECT_GT(first.at("stonesBroken").get<int>(), 0) << "the level did something worth counting";
    EXPECT_GT(first.at("score").get<long long>(), 0);

    ASSERT_TRUE(Hand().Tap(Under(LOSE_PANEL_PATH, "Button-Continue"))); // a new scene
    Frames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().Name(), game::contract::SCENE_MAIN03_AI);
    const nlohmann::json reloaded = report();
    for (const char* figure : {"levelsWon", "levelsLost", "revivals", "stonesBroken", "score", "bulletsFired", "bulletHits",
                               "coinsDropped", "coinsPicked"})
        EXPECT_EQ(reloaded.at(figure), first.at(figure)) << figure << " belongs to the run, not to the scene";
    EXPECT_EQ(reloaded.at("levelIndex"), 8) << "the saved level";

    playAndLose();
    const nlohmann::json second = report();
    EXPECT_EQ(second.at("levelsLost"), 2);
    EXPECT_GE(second.at("stonesBroken").get<int>(), first.at("stonesBroken").get<int>());
    EXPECT_GT(second.at("bulletsFired").get<long long>(), first.at("bulletsFired").get<long long>());
}

// ---- the upgrade offer: one reward per request ------------------------------------------------

TEST_F(AdJourneyTest, AnUpgradeAdvertisementPaysOnlyTheRequestItAnswers) {
    Start(game::contract::SCENE_MAIN, [] {
        SeedVeteran();
        engine::PlayerPrefs::SetInt(saved::STILL_LEVEL.name, 5);
        engine::PlayerPrefs::SetInt(saved::CURRENT_PANEL_TYPE.name, 1);
    });
    const std::string speedAd = Under(BATTLE_UPGRADE_PANEL_PATH, std::string(game::contract::UPGRADE_SPEED_CONTAINER) + "/Button-AdUpdate");
    const std::string damageAd = Under(BATTLE_UPGRADE_PANEL_PATH, std::string(game::contract::UPGRADE_DAMAGE_CONTAINER) + "/Button-AdUpdate");
    const std::string fireTab = Under(BATTLE_UPGRADE_PANEL_PATH, game::contract::UPGRADE_TAB_FIRE);
    const std::string speedDone = "dev,REWARD_UPGRADE_SPEED";

    // The fire-rate offer is taken and closed early: no reward, and the offer moves on.
    ASSERT_TRUE(Hand().Tap(speedAd));
    ASSERT_EQ(host->Count("showRewardAd REWARD_UPGRADE_SPEED"), 1);
    HostSays("OnRewardAdClosed", speedDone);
    EXPECT_EQ(Manager().bulletNumberPerSecond, 7);
    ASSERT_TRUE(Hand().Tap(fireTab)); // the damage tab becomes the one that gets the next offer

    // Five wins later the offer is back, on the damage tab; this one is watched to the end.
    Manager().stillPlayLevel = 5;
    ASSERT_TRUE(Hand().Tap(fireTab));
    ASSERT_TRUE(Hand().Tap(damageAd));
    HostSays("OnRewardWatchFinished", speedDone);
    HostSays("OnRewardAdClosed", speedDone);
    EXPECT_FLOAT_EQ(Manager().bulletDamage, 1.1f);
    EXPECT_EQ(Manager().bulletNumberPerSecond, 7) << "the closed fire-rate request must not be paid as well";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(saved::BULLET_NUMBER_PER_SECOND.name, -1), 7);

    // A finished message that comes after the closed one answers a request already ended.
    Manager().stillPlayLevel = 5;
    ASSERT_TRUE(Hand().Tap(fireTab));
    ASSERT_TRUE(Hand().Tap(damageAd));
    HostSays("OnRewardAdClosed", speedDone);
    HostSays("OnRewardWatchFinished", speedDone);
    EXPECT_FLOAT_EQ(Manager().bulletDamage, 1.1f);
    EXPECT_EQ(Manager().bulletNumberPerSecond, 7);
}

TEST_F(AdJourneyTest, AFinishedMessageAfterTheClosedOneRevivesAndPaysNothing) {
    host->loaded = true;
    Start(game::contract::SCENE_MAIN, SeedVeteran);
    PlayUntilHit();
    const std::string again = AgainButton();
    ASSERT_FALSE(again.empty());
    ASSERT_TRUE(Hand().Tap(again));
    HostSays("OnRewardAdClosed", "dev,REWARD_REVIVAL");
    HostSays("OnRewardWatchFinished", "dev,REWARD_REVIVAL");
    EXPECT_EQ(Battle().revivalTime, 0);
    EXPECT_TRUE(Battle().isLosed);
    Frames(2 * SECOND); // the continue button shows after two seconds
    ASSERT_TRUE(Hand().Tap(Under(DIE_PANEL_PATH, "Button-Continue")));
    Frames(SLIDE_FRAMES);
    const int before = Manager().PlayerCoinNumber();
    ASSERT_TRUE(Hand().Tap(Under(LOSE_PANEL_PATH, "Button-GainCoin")));
    HostSays("OnRewardAdClosed", "dev,REWARD_LOSE_COIN");
    HostSays("OnRewardWatchFinished", "dev,REWARD_LOSE_COIN");
    EXPECT_EQ(Manager().PlayerCoinNumber(), before);
    EXPECT_EQ(StoredCoins(), before);
}

// ---- the offline reward ---------------------------------------------------------------------------

// 24 minutes at the game, a lost level, the scene loads again: no "Welcome back!". Then 30
// minutes in the background count as time away, and the next scene load pays for them.
TEST_F(AdJourneyTest, WelcomeBackPaysForTimeAwayNotForTimePlayed) {
    using namespace std::chrono_literals;
    host->loaded = false; // no revival on offer: the hit ends the level
    Start(game::contract::SCENE_MAIN, SeedVeteran);
    auto* offline = Find<game::OffLineCoinShowPanel>(OFFLINE_PANEL_PATH);
    ASSERT_NE(offline, nullptr);
    EXPECT_FALSE(offline->IsOpen()) << "a first start has nothing to pay";
    Hand().Drag({375.0f, 1000.0f}, {475.0f, 1000.0f});
    for (int minute = 0; minute < 24; ++minute) { // the clock runs a minute each game second
        for (int frame = 0; frame < SECOND; ++frame) {
            engine::Clock::AdvanceOverride(std::chrono::milliseconds(60000 * (frame + 1) / SECOND - 60000 * frame / SECOND));
            Frames(1);
        }
    }
    ASSERT_TRUE(SlidIn(LOSE_PANEL_PATH)) << "a stone reached the car meanwhile";
    ASSERT_TRUE(Hand().Tap(Under(LOSE_PANEL_PATH, "Button-Continue")));
    Frames(2);
    offline = Find<game::OffLineCoinShowPanel>(OFFLINE_PANEL_PATH);
    EXPECT_FALSE(offline->IsOpen()) << "24 minutes of play are not time away";

    auto toBackground = [](bool away) {
        engine::Engine::Current().ForEachActiveComponent([away](engine::Component& c) { c.OnApplicationPause(away); });
    };
    toBackground(true);
    engine::Clock::AdvanceOverride(30min);
    toBackground(false);
    Frames(SECOND);
    PlayUntilHit();
    Frames(3 * SECOND + SLIDE_FRAMES);
    ASSERT_TRUE(Hand().Tap(Under(LOSE_PANEL_PATH, "Button-Continue")));
    Frames(SLIDE_FRAMES);
    offline = Find<game::OffLineCoinShowPanel>(OFFLINE_PANEL_PATH);
    EXPECT_TRUE(offline->IsOpen());
    EXPECT_EQ(offline->mCoinNumber, 60) << "two coins a minute for the half hour away";
}

TEST_F(AdJourneyTest, TheOfflineRewardIsDoubledOnAFreshStart) {
    auto& sim = UseSim(game::ESimAds::Fill);
    Start(game::contract::SCENE_MAIN, SeedAwayThreeHours);
    const std::string doubleIt = Under(OFFLINE_PANEL_PATH, "Sprite-OffLineCoinBg/Button-Double");
    Frames(SECOND); // the network needs a moment to fill the request
    ASSERT_TRUE(Hand().Tap(doubleIt));
    EXPECT_TRUE(sim.IsShowing());
    Frames(3 * SECOND + 5);
    EXPECT_FALSE(sim.IsShowing());
    EXPECT_EQ(Manager().PlayerCoinNumber(), 480);
    EXPECT_EQ(StoredCoins(), 480);
    Frames(SLIDE_FRAMES);
    EXPECT_TRUE(SlidIn(OFFLINE_PANEL_PATH, false)) << "the panel went away";
}

TEST_F(AdJourneyTest, ADoublingClosedEarlyLeavesTheCoinsToCollectOnce) {
    Start(game::contract::SCENE_MAIN, SeedAwayThreeHours);
    Frames(SLIDE_FRAMES); // the panel slides in
    ASSERT_TRUE(Hand().Tap(Under(OFFLINE_PANEL_PATH, "Sprite-OffLineCoinBg/Button-Double")));
    HostSays("OnRewardAdClosed", "dev,REWARD_OFFLINE_DOUBLE");
    HostSays("OnRewardWatchFinished", "dev,REWARD_OFFLINE_DOUBLE");
    EXPECT_EQ(Manager().PlayerCoinNumber(), 0);
    EXPECT_FALSE(Hand().Reachable(Under(OFFLINE_PANEL_PATH, "Sprite-OffLineCoinBg/Button-Double")));
    ASSERT_TRUE(Hand().Tap(Under(OFFLINE_PANEL_PATH, "Sprite-OffLineCoinBg/Button-Collection")));
    EXPECT_EQ(Manager().PlayerCoinNumber(), 240);
    EXPECT_EQ(StoredCoins(), 240);
}

} // namespace
