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
#include "engine/os/Platform.h"
#include "engine/ui/UIRouter.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/MainScene.h"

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

/// A finger on the screen at design pixel `p`: the pointer state a platform event leaves
/// (the car reads the finger's place from it) and the event through the pointer router.
inline void Finger(engine::App& app, engine::EPointerPhase phase, engine::Vec2 p) {
    engine::InputState& in = app.GetEngine().GetInput();
    in.screen = app.GetPlatform().Mapping().ToWindow(p);
    in.design = p;
    if (phase == engine::EPointerPhase::Down) in.held = true;
    if (phase == engine::EPointerPhase::Up) in.held = false;
    app.GetUIRouter().OnPointer(engine::PointerEvent{.phase = phase, .screen = in.screen, .design = p});
}

/// The design-pixel x under the stone lowest on the field (the one about to land).
inline float UnderTheLowestStone() {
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
    return 375.0f + x * 100.0f;
}

/// Height of the finger on the input area, in design pixels.
inline constexpr float FINGER_Y = 1000.0f;

/// Puts the finger down and chases the lowest stone for up to `frames` frames, calling
/// `done` after each; stops when it returns true or a stone reaches the car.
inline void Chase(engine::App& app, int frames, const std::function<bool()>& done) {
    Finger(app, engine::EPointerPhase::Down, {375.0f, FINGER_Y});
    for (int frame = 0; frame < frames && !Battle().isLosed; ++frame) {
        Finger(app, engine::EPointerPhase::Drag, {UnderTheLowestStone(), FINGER_Y});
        app.RunFrame();
        if (done()) return;
    }
}

} // namespace test
