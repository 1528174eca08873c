#pragma once
// The game scene ("main") headless with an in-memory store and an optional pointer script:
// the car, its battle and its pools exactly as the game builds them.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/player/BulletManager.h"
#include "game/player/BulletsPool.h"
#include "game/battle/PlayerAIController.h"
#include "game/player/PlayerController.h"
#include "game/player/UserInput.h"
#include "game/player/CoinPools.h"
#include "game/progress/EffectPools.h"
#include "game/scenes/BuildList.h"
#include "support/TempFolder.h"

namespace test {

class GameSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        app.reset();
        game::PlayerAIController::requested = false;
    }

    /// Starts the game scene; `script` is a pointer script (empty: none).
    void Start(const std::string& script = {}, bool autopilot = false, std::uint32_t seed = 1) {
        game::PlayerAIController::requested = autopilot;
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.seed = seed;
        def.scene = game::contract::SCENE_MAIN;
        def.scenes = game::BuildList();
        def.logLevel = engine::ELogLevel::Warning;
        if (!script.empty()) {
            def.inputScript = folder / "input.txt";
            std::ofstream(def.inputScript) << script;
        }
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app->RunFrame();
    }

    static game::BattleManager& Battle() {
        return *engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    }
    static game::PlayerController& Car() {
        return *engine::GameObject::FindWithTag(game::contract::TAG_PLAYER)->GetComponent<game::PlayerController>();
    }
    static game::UserInput& Input() {
        return *engine::GameObject::FindWithTag(game::contract::TAG_INPUT)->GetComponent<game::UserInput>();
    }
    static game::BulletsPool& Bullets() { return *game::BulletsPool::bulletsPoolInstance.Get(); }
    static game::EffectPools& Manager() { return *game::EffectPools::Live(); }
    static game::CoinPools& Coins() { return *game::CoinPools::Live(); }

    /// A body far outside the field that falls for ever: its speed gained in a frame shows
    /// the physics step of that frame (9.81 × step).
    static engine::Rigidbody2D& AddProbe() {
        engine::GameObject& probe = engine::Engine::Current().ActiveScene().CreateObject("Probe");
        probe.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
        auto& body = probe.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.linearDrag = 0.0f});
        probe.AddComponent<engine::CircleCollider2D>();
        return body;
    }

    TempFolder folder;
    std::unique_ptr<engine::App> app;
};

} // namespace test
