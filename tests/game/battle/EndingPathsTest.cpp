// The ends of a level in the whole game scene, with a host that has every advertisement
// ready and keeps every analytics event whole: the win interstitial by the player's tap, the
// fire-rate boost of a revival, and what the result events carry.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/os/Clock.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NoneHostActivity.h"
#include "game/player/BulletManager.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"
#include "game/scenes/BuildList.h"
#include "game/platform/RecordingHost.h"
#include "game/ui/ScreensFixture.h"
#include "support/PlayerHand.h"

namespace {

using game::EGameState;
using game::ELevelType;

// The screens' frozen clock and host set-up, with the whole build list started afresh, and
// a fresh host, for every case.
class EndingPathsTest : public test::ScreensTest {
protected:
    void StartAfresh() {
        app.reset();
        host = std::make_shared<test::RecordingHost>();
        game::HostActivity::Set(host);
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.seed = 3;
        def.scene = game::contract::SCENE_MAIN;
        def.scenes = game::BuildList();
        def.logLevel = engine::ELogLevel::Warning;
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        app->RunFrame();
        manager = game::PlayState::Live();
        battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
        bullets = battle->GetGameObject().GetComponent<game::BulletManager>();
        ASSERT_TRUE(manager && battle && bullets);
    }

    /// The battle of the saved level under way, as after the menu's drag.
    void InBattle() {
        battle->RestoreGameState();
        battle->SetGameState(EGameState::GameBattle);
    }

    game::PlayState* manager = nullptr;
    game::BattleManager* battle = nullptr;
    game::BulletManager* bullets = nullptr;
};

// The pacing check allows an advertisement in every case (enough levels played, no gap), so
// only the level decides.
TEST_F(EndingPathsTest, TheWinInterstitialComesWithTheTapOnlyAboveLevelFive) {
    const struct {
        int savedLevel;
        bool shown;
    } cases[] = {{5, false}, {6, true}, {2, false}, {30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("saved level " + std::to_string(c.savedLevel));
        StartAfresh();
        manager->currentLevelIndex = c.savedLevel;
        manager->currentPlayCounter = 10;
        game::OfflineClock::Live()->gapTime = 0.0f;
        battle->isInShowStiState = false;
        battle->SetGameState(EGameState::PlayInsti);
        test::PlayerHand hand(*app);
        hand.Wait(5);
        EXPECT_EQ(battle->GameState(), EGameState::PlayInsti) << "nothing happens before the tap";
        hand.TapAt({375.0f, 700.0f});
        EXPECT_EQ(host->Placements("showInstitialAd"), c.shown ? std::vector<std::string>{"INSTITIAL_WIN"} : std::vector<std::string>{});
        EXPECT_EQ(battle->GameState(), c.shown ? EGameState::PlayInsti : EGameState::ReGame);
        const test::RecordingHost::Event* asked = host->Last("will_win_reward");
        EXPECT_EQ(asked != nullptr, c.shown);
        if (asked) {
            EXPECT_EQ(asked->entries.at("will_win_reward"), "True");
        }
    }
}

// A car hit on a normal level draws the boost 2 times in 9, and the revival raises the fire
// rate exactly when it was drawn; boss and hidden levels raise it on every revival, a
// boss-and-hidden level never. Over several seeds both outcomes of the draw occur.
TEST_F(EndingPathsTest, ARevivalRaisesTheFireRateOnlyWhenItsHitDrewTheBoostOrTheLevelIsABoss) {
    enum class Raise { ByTheDraw, Always, Never };
    const struct {
        ELevelType kind;
        Raise raise;
    } cases[] = {{ELevelType::Normal, Raise::ByTheDraw}, {ELevelType::Boss, Raise::Always},
                 {ELevelType::Brask, Raise::Always}, {ELevelType::BossAndBrask, Raise::Never}};
    for (const auto& c : cases) {
        int raised = 0, kept = 0;
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " seed " + std::to_string(seed));
            StartAfresh();
            engine::Random::InitState(seed);
            manager->fireSpeedAddParams = 4;
            manager->currentLevelType = c.kind;
            InBattle();
            ASSERT_EQ(battle->currentLevelModel->LevelType(), c.kind);
            ASSERT_EQ(bullets->bulletNumberPerSecond, 3);
            battle->Lose();
            const bool boosted = c.raise == Raise::Always || (c.raise == Raise::ByTheDraw && battle->willMultiSpeed);
            battle->Revival();
            EXPECT_EQ(bullets->bulletNumberPerSecond, boosted ? 12 : 3) << "3 shots a second, times 4 when raised";
            (boosted ? raised : kept) += 1;
            if (c.raise != Raise::ByTheDraw && seed == 3) break;
        }
        if (c.raise == Raise::ByTheDraw) {
            EXPECT_GT(raised, 0);
            EXPECT_GT(kept, raised) << "2 chances in 9";
        }
    }
}

// The result events carry the level's own figures, each beside the standard entries; the
// revivals counted include the declined one.
TEST_F(EndingPathsTest, TheResultEventsCarryTheLevelsFigures) {
    const struct {
        int revivals;  // taken before the end
        bool declined; // the end: the offer declined, or the hit after two revivals
        const char* revivalTime;
    } cases[] = {{2, false, "2"}, {0, true, "1"}, {1, true, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.revivals) + (c.declined ? " revivals, then declined" : " revivals, then hit"));
        StartAfresh();
        manager->currentLevelIndex = 7;
        manager->playerCoinNumber = 40;
        InBattle();
        battle->score = 480;
        battle->lvCoin = 17;
        battle->breakedNumber = battle->currentLevelModel->mTotalExp / 2;
        for (int i = 1; i <= c.revivals; ++i) {
            battle->Lose();
            battle->Revival();
            const test::RecordingHost::Event* revival = host->Last("game_revival");
            ASSERT_NE(revival, nullptr);
            EXPECT_EQ(revival->entries.at("game_revival"), std::to_string(i));
            EXPECT_EQ(revival->entries.at("CurrentLevelIndex"), "7");
        }
        EXPECT_EQ(host->Last("game_over"), nullptr) << "the level is not over yet";
        battle->Lose();
        if (c.declined) battle->ShowOverPage();
        app->RunFrame();

        const test::RecordingHost::Event* over = host->Last("game_over");
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->entries.at("dieScore"), "480");
        EXPECT_EQ(over->entries.at("levelCoin"), "17");
        EXPECT_EQ(over->entries.at("revivalTime"), c.revivalTime);
        EXPECT_EQ(over->entries.at("CurrentLevelIndex"), "7");
        EXPECT_EQ(over->entries.at("CoinNumber"), "40");
        EXPECT_EQ(over->entries.count("game_over"), 0u) << "the map form adds no entry of its own name";
        ASSERT_NE(host->Last("lose_percent"), nullptr);
        EXPECT_EQ(host->Last("lose_percent")->entries.at("lose_percent").substr(0, 3), "0.5");
        EXPECT_EQ(host->Last("boss_lose"), nullptr) << "a normal level";
    }
}

TEST_F(EndingPathsTest, AWinTellsTheHostWhenTheWinPanelOpens) {
    StartAfresh();
    manager->currentLevelIndex = 7;
    InBattle();
    battle->breakedNumber = battle->currentLevelModel->mTotalExp;
    app->RunFrame();
    ASSERT_EQ(battle->GameState(), EGameState::GameWin);
    app->RunFrame();
    const test::RecordingHost::Event* win = host->Last("game_win");
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->entries.at("game_win"), "Win");
    EXPECT_EQ(win->entries.at("CurrentLevelIndex"), "8") << "the saved level has advanced";
    EXPECT_EQ(host->Last("game_over"), nullptr);
}

// A boss level adds its own events to the revival and to both ends, each with its figures.
TEST_F(EndingPathsTest, ABossLevelTellsTheHostOfItsRevivalsAndItsEnd) {
    for (const ELevelType kind : {ELevelType::Boss, ELevelType::Normal}) {
        const bool boss = kind == ELevelType::Boss;
        SCOPED_TRACE(boss ? "boss level" : "normal level");
        for (const bool won : {false, true}) {
            StartAfresh();
            manager->currentLevelIndex = 7;
            manager->currentLevelType = kind;
            InBattle();
            battle->Lose();
            for (int i = 0; i < 20; ++i) app->RunFrame(); // the revival panel slides in
            const std::string die = game::contract::DIE_PANEL_PATH;
            test::PlayerHand hand(*app);
            const std::string boost = die + "/Again-Reward/Button-Again";
            ASSERT_TRUE(hand.Tap(hand.Reachable(boost) ? boost : die + "/Again-RewardNoMulti/Button-Again"));
            EXPECT_EQ(host->Last("click_boss_revival_rw_btn") != nullptr, boss);
            game::HostMessageQueue::Instance().Post({game::contract::NATIVE_HELPER_NAME, "OnRewardWatchFinished", "dev,REWARD_REVIVAL"});
            app->RunFrame();
            ASSERT_EQ(battle->revivalTime, 1);
            const test::RecordingHost::Event* revived = host->Last("boss_revival");
            ASSERT_EQ(revived != nullptr, boss);
            if (revived) {
                EXPECT_EQ(revived->entries.at("revivalTime"), "1");
            }
            host->posted.clear();
            if (won) {
                battle->breakedNumber = battle->currentLevelModel->mTotalExp;
                app->RunFrame();
                ASSERT_EQ(battle->GameState(), EGameState::GameWin);
                const test::RecordingHost::Event* bossWin = host->Last("boss_revival");
                ASSERT_EQ(bossWin != nullptr, boss) << "a won boss level reports its revivals";
                if (bossWin) {
                    EXPECT_EQ(bossWin->entries.at("revivalTime"), "1");
                }
            } else {
                battle->revivalTime = 2;
                battle->Lose();
                app->RunFrame();
                ASSERT_NE(host->Last("game_over"), nullptr);
                const test::RecordingHost::Event* lost = host->Last("boss_lose");
                ASSERT_EQ(lost != nullptr, boss);
                if (lost) {
                    EXPECT_EQ(lost->entries.at("boss_lose"), "bose_lose");
                }
            }
        }
    }
}

} // namespace
