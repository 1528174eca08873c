// The autopilot: it chases the weakest stone and keeps it until it is gone, aims inside
// the field, shelters on the far side of a low stone, all with a finger held on the input
// area, and lifts it once the battle is decided. And with `--autopilot` it wins the first
// level on its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PrefsStore.h"
#include "game/SceneContract.h"
#include "game/platform/HostActivity.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/progress/SavedKeys.h"
#include "game/scenes/BuildList.h"
#include "support/TempFolder.h"
#include "game/player/AutopilotFinger.h"
#include "game/battle/PlayerAIController.h"
#include "game/player/UserInput.h"
#include "game/player/PlayerController.h"
#include "game/player/GameSceneFixture.h"
#include "support/TestApp.h"

namespace saved = game::saved;

namespace {

// The battle and the registry are templates here: the autopilot reads them and nothing
// else runs them, so each case sets up exactly the field it needs.
class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = test::MakeApp([this](engine::Scene& s) {
            // The input area as the game builds it: the car finds it by its tag.
            engine::GameObject& input = s.CreateObject(game::contract::INPUT_NAME);
            input.SetTag(game::contract::TAG_INPUT);
            input.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            input.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = {7.5f, 20.0f}, .collider = {.isTrigger = true}});
            input.AddComponent<game::UserInput>();
            engine::GameObject& battle = s.CreateTemplate("Battle");
            bm = &battle.AddComponent<game::BattleManager>();
            sm = &battle.AddComponent<game::StoneManager>();
            engine::GameObject& car = s.CreateObject("Car");
            pc = &car.AddComponent<game::PlayerController>();
            ai = &car.AddComponent<game::PlayerAIController>();
            car.AddComponent<game::AutopilotFinger>();
            engine::GameObject& probe = s.CreateObject("Probe");
            probe.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
            this->probe = &probe.AddComponent<engine::Rigidbody2D>();
            probe.AddComponent<engine::CircleCollider2D>();
            scene = &s;
        });
        pc->battleManager = bm;
        ai->battleManager = bm;
        ai->stoneManager = sm;
        bm->gameState = game::EGameState::GameBattle;
    }

    game::Stone& AddStone(float x, float y, int hp) {
        engine::GameObject& o = scene->CreateTemplate("Stone");
        o.GetTransform().SetPosition({x, y, 0.0f});
        game::Stone& stone = o.AddComponent<game::Stone>();
        stone.stoneModel.currentHp = hp;
        sm->aLiveStones.emplace_back(&stone);
        return stone;
    }
    float CarX() const { return pc->GetTransform().Position().x; }
    void Run(int frames) { test::RunFrames(*app, frames); }

    std::unique_ptr<engine::App> app;
    engine::Scene* scene = nullptr;
    game::BattleManager* bm = nullptr;
    game::StoneManager* sm = nullptr;
    game::PlayerController* pc = nullptr;
    game::PlayerAIController* ai = nullptr;
    engine::Rigidbody2D* probe = nullptr;
};

TEST_F(AutopilotTest, ItChasesTheFirstWeakestStoneUntilThatOneIsGone) {
    AddStone(-2.0f, 3.0f, 40);
    game::Stone& first12 = AddStone(1.0f, 3.0f, 12);
    AddStone(2.5f, 3.0f, 12);
    Run(1);
    EXPECT_EQ(ai->currentAttackStone.Get(), &first12);
    game::Stone& weak = AddStone(-3.0f, 2.0f, 5);
    Run(60);
    EXPECT_EQ(ai->currentAttackStone.Get(), &first12) << "a weaker newcomer does not steal the target";
    EXPECT_NEAR(CarX(), 1.0f, 0.01f);

    sm->aLiveStones.erase(sm->aLiveStones.begin() + 1);
    engine::Destroy(first12.GetGameObject());
    Run(2);
    EXPECT_EQ(ai->currentAttackStone.Get(), &weak);
}

TEST_F(AutopilotTest, ItAimsNoFurtherThanTheFieldEdge) {
    AddStone(4.2f, 3.0f, 3);
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Run(1);
        highest = std::max(highest, CarX());
    }
    EXPECT_LE(highest, 3.5f);
    EXPECT_NEAR(highest, 3.5f, 0.01f);
}

TEST_F(AutopilotTest, ItSheltersBeyondALowStoneUntilTheStoneRisesAgain) {
    pc->GetTransform().SetPosition({0.5f, -4.4f, 0.0f});
    AddStone(-3.0f, 3.0f, 1); // the target, far to the left
    game::Stone& low = AddStone(-1.0f, -3.0f, 9);
    Run(1);
    ASSERT_EQ(ai->dangrousStones.size(), 1u);
    // Each frame the car heads for a fresh point between 0.3 and 1.2, so it never leaves
    // that stretch and never settles on one spot.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        lowest = std::min(lowest, CarX());
        highest = std::max(highest, CarX());
    }
    EXPECT_GE(lowest, 0.3f);
    EXPECT_LE(highest, 1.2f);
    EXPECT_GT(highest - lowest, 0.05f);

    low.GetTransform().SetPosition({-1.0f, -1.5f, 0.0f});
    Run(1);
    EXPECT_TRUE(ai->dangrousStones.empty());
    Run(60);
    EXPECT_NEAR(CarX(), -3.0f, 0.01f) << "back to chasing the target";
}

// Sheltering near a wall aims at the wall and no further; a stone straight above the car
// counts as not to its left, so the car steps left.
TEST_F(AutopilotTest, ItSheltersInsideTheFieldOnTheFarSideOfTheLowStone) {
    const struct {
        float stoneX, carX;
        float lo, hi; // where the car may be while sheltering
    } cases[] = {
        {2.5f, 3.0f, 3.0f, 3.5f},
        {-2.5f, -3.0f, -3.5f, -3.0f},
        {0.0f, 0.0f, -2.2f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("stone at " + std::to_string(c.stoneX) + ", car at " + std::to_string(c.carX));
        app.reset(); // one engine at a time
        SetUp();
        pc->GetTransform().SetPosition({c.carX, -4.4f, 0.0f});
        AddStone(c.stoneX > 0.0f ? -3.0f : 3.0f, 3.0f, 1); // a target on the other side
        AddStone(c.stoneX, -3.0f, 9);
        float lowest = c.carX, highest = c.carX;
        for (int i = 0; i < 120; ++i) {
            Run(1);
            lowest = std::min(lowest, CarX());
            highest = std::max(highest, CarX());
        }
        EXPECT_GE(lowest, c.lo);
        EXPECT_LE(highest, c.hi);
        EXPECT_GT(highest - lowest, 0.3f) << "it did move away";
    }
}

TEST_F(AutopilotTest, ItFiresWithTheFingerDownAndLiftsItOnceTheBattleIsDecided) {
    AddStone(2.0f, 3.0f, 3);
    Run(3);
    float before = probe->Velocity().y;
    Run(1);
    EXPECT_NEAR(before - probe->Velocity().y, 9.81f * 0.017f, 1e-4f) << "one step of a held finger, not two";
    EXPECT_TRUE(pc->isDraging());

    for (bool won : {true, false}) {
        bm->isWined = won;
        bm->isLosed = !won;
        Run(3);
        EXPECT_FALSE(pc->isDraging()) << (won ? "won" : "lost");
        const float x = CarX();
        before = probe->Velocity().y;
        Run(1);
        EXPECT_FLOAT_EQ(CarX(), x) << (won ? "won" : "lost");
        EXPECT_NEAR(before - probe->Velocity().y, 9.81f * 0.012f, 1e-4f) << "the world runs on as under a lifted finger";
        bm->isWined = bm->isLosed = false;
        Run(3);
    }
}

using AutopilotRun = test::GameSceneTest;

TEST_F(AutopilotRun, FromAFirstStartItWinsTheFirstLevelWithoutInput) {
    Start({}, /*autopilot=*/true, /*seed=*/1);
    ASSERT_EQ(Manager().currentLevelIndex, 1);
    int frames = 0;
    while (Manager().currentLevelIndex < 2 && frames < 45 * 120) {
        app->RunFrame();
        ++frames;
    }
    EXPECT_EQ(Manager().currentLevelIndex, 2) << "after " << frames << " frames";
    EXPECT_FALSE(Battle().isLosed);
}

// Found by the soak: the autopilot declined a revival behind the revival panel's back, so the
// panel's countdown declined the same loss again, counting two deaths for one hit. Now it
// presses the panel's buttons: the first offer of a fresh level is taken (the simulated
// host plays the advertisement), the next one refused, each loss counted once.
TEST_F(AutopilotRun, ItTakesTheFirstRevivalOfferAndRefusesTheNextThroughThePanel) {
    game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(game::SimulatedHostDef{.dataFolder = folder.Path()}));
    Start({}, /*autopilot=*/true, /*seed=*/1);
    int frames = 0;
    while (Battle().gameState != game::EGameState::GameBattle && frames < 45 * 30) {
        app->RunFrame();
        ++frames;
    }
    ASSERT_EQ(Battle().gameState, game::EGameState::GameBattle);
    const int deaths = Manager().curreltLvDieNumber;
    Battle().Lose(); // as a stone reaching the car
    frames = 0;
    while (Battle().isLosed && frames < 45 * 10) {
        app->RunFrame();
        ++frames;
    }
    EXPECT_FALSE(Battle().isLosed) << "revived by the advertisement";
    EXPECT_EQ(Battle().revivalTime, 1);
    EXPECT_EQ(Manager().curreltLvDieNumber, deaths);

    Battle().Lose();
    // Past the autopilot's refusal and past the panel's own countdown, before the reload.
    Run(80);
    EXPECT_EQ(Manager().curreltLvDieNumber, deaths + 1);
    EXPECT_EQ(Battle().revivalTime, 2);
    game::HostActivity::Reset();
}

// From a first start (the splash, an empty store) it passes every screen with its finger:
// the title, the hint card by its button (well before the card would leave by itself), both
// upgrade tutorials where the hand points, and it wins level after level.
TEST(AutopilotFirstStart, ItPassesTheTitleTheCardsAndTheTutorialsAndWinsLevels) {
    test::TempFolder folder;
    game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(game::SimulatedHostDef{.dataFolder = folder.Path()}));
    game::PlayerAIController::requested = true;
    engine::AppDef def;
    def.headless = true;
    def.dataDir = folder.Path().string();
    def.scenes = game::BuildList();
    def.logLevel = engine::ELogLevel::Warning;
    auto app = std::make_unique<engine::App>(std::move(def));
    ASSERT_TRUE(app->Ok());
    int cardFrames = 0;
    // Up to six minutes of play, ending once level 5 is reached.
    for (int i = 0; i < 16000 && app->Prefs().GetInt(saved::LV_INDEX.name, 0) < 5; ++i) {
        app->RunFrame();
        engine::GameObject* b = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER);
        const auto* battle = b ? b->GetComponent<game::BattleManager>() : nullptr;
        if (battle && battle->currentLevelIndex == 1 && battle->GameState() == game::EGameState::GameGuideStart) ++cardFrames;
    }
    EXPECT_GT(cardFrames, 0);
    EXPECT_LT(cardFrames, 140) << "the card was put away by its button";
    EXPECT_EQ(app->Prefs().GetInt(saved::BULLET_NUMBER_PER_SECOND.name, 0), 12) << "the first tutorial step";
    EXPECT_FLOAT_EQ(app->Prefs().GetFloat(saved::BULLET_DAMAGE.name, 0.0f), 2.0f) << "the second tutorial step";
    EXPECT_GE(app->Prefs().GetInt(saved::LV_INDEX.name, 0), 5);
    EXPECT_EQ(app->Prefs().GetInt(saved::THEM.Name(1), 0), 0) << "not yet at level 10";
    app.reset();
    game::PlayerAIController::requested = false;
    game::HostActivity::Reset();
}

} // namespace
