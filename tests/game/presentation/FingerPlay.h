#pragma once
// A battle played by a finger on the game scene as the composer builds it, over a store
// written before the game manager loads it: the finger goes down in the menu and chases
// the stone lowest on the field, firing all the while.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/MainScene.h"
#include "support/PlayerHand.h"

namespace test {

/// The game scene `scene` ("main", "main02", "main03_ai"); `store` writes saved values before
/// the first load (a reload reads what the game saved).
inline std::unique_ptr<engine::App> StartGameScene(const std::string& scene, std::function<void()> store,
                                                   std::uint32_t seed = 3) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.scene = scene;
    def.scenes = game::BuildList();
    def.logLevel = engine::ELogLevel::Warning;
    auto stored = std::make_shared<bool>(false);
    for (engine::SceneDef& s : def.scenes)
        if (s.name == scene)
            s.build = [store, stored](engine::Scene& built) {
                if (store && !*stored) store();
                *stored = true;
                game::BuildMainScene(built);
            };
    auto app = std::make_unique<engine::App>(std::move(def));
    EXPECT_TRUE(app->Ok()) << app->ErrorText();
    return app;
}

inline game::BattleManager& Battle() {
    return *engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
}

/// The x in world units of the stone lowest on the field (the one about to land), 0 when
/// none is.
inline float LowestStoneX() {
    float x = 0.0f, lowest = 1e9f;
    for (const auto& ref : Battle().stoneManager->ALiveStones()) {
        const game::Stone* stone = ref.Get();
        if (!stone || stone->willMoveTo) continue;
        const engine::Vec3 at = stone->GetTransform().Position();
        if (at.y < lowest) {
            lowest = at.y;
            x = at.x;
        }
    }
    return x;
}

/// The design-pixel x under the stone lowest on the field.
inline float UnderTheLowestStone() { return 375.0f + LowestStoneX() * 100.0f; }

/// Height of the finger on the input area, in design pixels.
inline constexpr float FINGER_Y = 1000.0f;

/// Puts the finger down and chases the lowest stone for up to `frames` frames, calling
/// `done` after each; stops when it returns true or a stone reaches the car. The finger is
/// a player's hand: each move lands in the next frame's input phase.
inline void Chase(engine::App& app, int frames, const std::function<bool()>& done) {
    PlayerHand(app).Follow(
        {375.0f, FINGER_Y}, frames, [] { return engine::Vec2{UnderTheLowestStone(), FINGER_Y}; },
        [&] { return done() || Battle().isLosed; });
}

} // namespace test
