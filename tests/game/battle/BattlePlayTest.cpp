// Whole levels played through the real game scene with a pointer script, as a player would:
// the finger goes down in the menu, stays down and sweeps the car across the field.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/boss/BossSelectPanel.h"
#include "game/player/BulletsPool.h"
#include "game/player/PlayerController.h"
#include "game/player/UserInput.h"
#include "game/presentation/FingerPlay.h"
#include "game/progress/PlayState.h"
#include "game/scenes/MainScene.h"
#include "support/TempFolder.h"

namespace {

// Down at frame 5, then a slow sweep from one side to the other and back, every frame, up
// to `lastFrame`; the finger never lifts, so the cannon never stops.
std::string SweepScript(int lastFrame) {
    std::ostringstream s;
    s << "5 down 375 1150\n";
    for (int f = 6; f <= lastFrame; ++f) {
        const double phase = std::fmod((f - 6) / 240.0, 2.0); // 240 frames per crossing
        const double t = phase < 1.0 ? phase : 2.0 - phase;
        s << f << " drag " << static_cast<int>(80 + t * 590) << " 1150\n";
    }
    return s.str();
}

struct PlayResult {
    nlohmann::json report;
    std::vector<std::string> frames; ///< the battle's figures and every stone's place, each frame
    int savedLevel = 0;
    game::EGameState state = game::EGameState::GameStart;
};

PlayResult Play(const test::TempFolder& folder, const std::string& name, int frames, std::uint32_t seed) {
    const auto script = folder / (name + ".txt");
    std::ofstream(script) << SweepScript(frames);
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.frames = frames;
    def.inputScript = script;
    def.reportFile = folder / (name + ".json");
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({game::contract::SCENE_MAIN, game::BuildMainScene});
    PlayResult result;
    {
        engine::App app(std::move(def));
        EXPECT_TRUE(app.Ok()) << app.ErrorText();
        for (int i = 0; i < frames; ++i) {
            app.RunFrame();
            auto* controller = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER);
            if (!controller) continue;
            const auto* battle = controller->GetComponent<game::BattleManager>();
            nlohmann::json f;
            battle->ReportFigures(f);
            for (const auto& ref : battle->stoneManager->ALiveStones())
                if (const game::Stone* stone = ref.Get())
                    f["stones"].push_back({stone->GetTransform().Position().x, stone->GetTransform().Position().y, stone->stoneModel.currentHp});
            result.frames.push_back(f.dump());
        }
        if (auto* controller = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER))
            result.state = controller->GetComponent<game::BattleManager>()->GameState();
        if (game::PlayState* manager = game::PlayState::Live()) result.savedLevel = manager->currentLevelIndex;
        app.Shutdown();
    }
    std::ifstream in(folder / (name + ".json"));
    result.report = nlohmann::json::parse(in, nullptr, false);
    return result;
}

// A player's finger on the input area: down in the menu, then every frame under the stone
// that is lowest on the field (the one about to land), firing all the while.
TEST(BattlePlayTest, AFingerThatChasesTheLowestStoneWinsLevelOne) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = 3;
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({game::contract::SCENE_MAIN, game::BuildMainScene});
    engine::App app(std::move(def));
    ASSERT_TRUE(app.Ok()) << app.ErrorText();
    app.RunFrame();
    auto* battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    ASSERT_TRUE(battle && battle->stoneManager.Get());

    int frame = 0;
    test::Chase(app, 4000, [&] {
        ++frame;
        return battle->GameState() == game::EGameState::GameWin;
    });
    ASSERT_FALSE(battle->isLosed) << "a stone reached the car at frame " << frame;
    EXPECT_EQ(battle->GameState(), game::EGameState::GameWin);
    EXPECT_EQ(battle->levelsWon, 1);
    EXPECT_EQ(battle->breakedNumber, 5);
    EXPECT_EQ(battle->currentLevelModel->mTotalExp, 5);
    EXPECT_EQ(game::PlayState::Live()->currentLevelIndex, 2);
    EXPECT_GT(battle->score, 0);
    EXPECT_GT(game::PlayState::Live()->playerCoinNumber, 0) << "the coins the car drove through";
    app.Shutdown();
}

// A finger parked in the middle lets the first stone that lands beside the car run into
// it: the battle stops (no bullets, no stones moving) until the revival, which brings play
// back with the car invincible for three seconds.
TEST(BattlePlayTest, ACarHitStopsTheBattleAndARevivalResumesItInvincible) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = 5;
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({game::contract::SCENE_MAIN, game::BuildMainScene});
    engine::App app(std::move(def));
    ASSERT_TRUE(app.Ok()) << app.ErrorText();
    app.RunFrame();
    auto* finger = engine::GameObject::FindWithTag("Input")->GetComponent<game::UserInput>();
    auto* battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    auto* car = engine::GameObject::FindWithTag(game::contract::TAG_PLAYER)->GetComponent<game::PlayerController>();
    auto* pool = game::BulletsPool::bulletsPoolInstance.Get();
    finger->PressAt({0.0f, -4.0f});
    for (int frame = 0; frame < 3000 && !battle->isLosed; ++frame) {
        finger->DragTo({0.0f, -4.0f});
        app.RunFrame();
    }
    ASSERT_TRUE(battle->isLosed) << "the parked car was never reached";
    const long long fired = pool->bulletsFired;
    std::vector<engine::Vec3> places;
    for (const auto& s : battle->stoneManager->ALiveStones()) places.push_back(s->GetTransform().Position());
    // With no host no revival ad is loaded, so the revival panel hands over to the lose panel
    // after about a second (44 frames), which lets the stones fall again: watch within that.
    for (int i = 0; i < 30; ++i) {
        finger->DragTo({0.0f, -4.0f});
        app.RunFrame();
    }
    EXPECT_EQ(pool->bulletsFired, fired) << "no volley while the revival is offered";
    EXPECT_EQ(battle->GameState(), game::EGameState::GameBattle);
    for (size_t i = 0; i < places.size(); ++i)
        EXPECT_EQ(battle->stoneManager->ALiveStones()[i]->GetTransform().Position().y, places[i].y) << "stones stand still";

    battle->Revival();
    EXPECT_FALSE(battle->isLosed);
    EXPECT_TRUE(car->isInvincible);
    finger->PressAt({0.0f, -4.0f});
    for (int i = 0; i < 60; ++i) {
        finger->DragTo({0.0f, -4.0f});
        app.RunFrame();
    }
    EXPECT_GT(pool->bulletsFired, fired) << "the cannon fires again";
    EXPECT_TRUE(car->isInvincible) << "still within the three seconds";
    for (int i = 0; i < 150; ++i) app.RunFrame();
    EXPECT_FALSE(car->isInvincible);
    app.Shutdown();
}

TEST(BattlePlayTest, TheSameSeedAndScriptGiveTheSameRun) {
    test::TempFolder folder;
    const PlayResult a = Play(folder, "a", 1500, 11);
    const PlayResult b = Play(folder, "b", 1500, 11);
    ASSERT_TRUE(a.report.is_object());
    EXPECT_EQ(a.report["game"], b.report["game"]);
    ASSERT_EQ(a.frames.size(), 1500u);
    for (size_t i = 0; i < a.frames.size(); ++i) ASSERT_EQ(a.frames[i], b.frames[i]) << "frame " << i + 1;
    EXPECT_GT(a.report["game"]["stonesBroken"].get<int>(), 0) << "the run did something worth comparing";
}

} // namespace

namespace {

// The boss selection's start button starts the level at once: the menu does not wait for a
// drag, and the level that follows is a boss level.
TEST(BattlePlayTest, TheBossSelectionStartsItsLevelWithoutADrag) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = 5;
    def.logLevel = engine::ELogLevel::Warning;
    def.scenes.push_back({game::contract::SCENE_MAIN, game::BuildMainScene});
    engine::App app(std::move(def));
    ASSERT_TRUE(app.Ok()) << app.ErrorText();
    for (int i = 0; i < 3; ++i) app.RunFrame();
    auto* battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    ASSERT_EQ(battle->GameState(), game::EGameState::GameStart);
    engine::GameObject* panel =
        engine::SceneManager::GetActiveScene().FindByPath(game::contract::BOSS_SELECT_PANEL_PATH, false);
    ASSERT_NE(panel, nullptr);
    panel->GetComponent<game::BossSelectPanel>()->StartBossGame();
    app.RunFrame();
    EXPECT_NE(battle->GameState(), game::EGameState::GameStart) << "no drag needed";
    EXPECT_EQ(game::PlayState::Live()->CurrentLevelType(), game::ELevelType::Boss);
    app.Shutdown();
}

} // namespace
