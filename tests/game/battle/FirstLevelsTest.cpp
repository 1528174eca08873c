// The first level as a newcomer meets it: the real game scene, a fresh store, and a hand on
// the screen that starts the level with a drag and then keeps the finger down, sweeping it
// after the stones.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/scenes/BuildList.h"
#include "support/PlayerHand.h"

namespace {

struct Outcome {
    bool won = false;
    int battleFrames = 0; ///< frames in battle until the level was won or a stone reached the car
};

constexpr float FINGER_Y = 1100.0f; // design pixels: the lower part of the screen, over the field

// Design pixels under world x.
float ScreenX(float worldX) { return 375.0f + 100.0f * worldX; }

// Plays level 1 from the menu for at most `frames` frames, the finger under the lowest
// stone on the field every frame, and says how it ended.
Outcome PlayLevelOne(std::uint32_t seed, int frames = 3000) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.scene = game::contract::SCENE_MAIN;
    def.scenes = game::BuildList();
    def.logLevel = engine::ELogLevel::Error;
    auto app = std::make_unique<engine::App>(std::move(def));
    EXPECT_TRUE(app->Ok()) << app->ErrorText();
    Outcome out;
    if (!app->Ok()) return out;
    test::PlayerHand finger(*app);
    finger.Wait(5);
    auto* battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    finger.Drag({375.0f, FINGER_Y}, {395.0f, FINGER_Y}, 6, true); // starts the level; stays down
    float x = 395.0f;
    for (int f = 0; f < frames && !battle->isWined && !battle->isLosed; ++f) {
        float lowest = 1e9f;
        for (const auto& ref : battle->stoneManager->ALiveStones()) {
            const game::Stone* stone = ref.Get();
            if (!stone || stone->willMoveTo) continue;
            const engine::Vec3 at = stone->GetTransform().Position();
            if (std::fabs(at.x) > 3.75f) continue; // made this frame, not placed yet
            if (at.y < lowest) {
                lowest = at.y;
                x = ScreenX(at.x);
            }
        }
        finger.MoveTo({x, FINGER_Y});
        if (battle->GameState() == game::EGameState::GameBattle || battle->isWined) ++out.battleFrames;
    }
    out.won = battle->isWined;
    app->Shutdown();
    return out;
}

// A newcomer who keeps the finger down and sweeps it after the stones wins level 1.
TEST(FirstLevelsTest, LevelOneIsWonByANewcomerWhoSweepsAfterTheStones) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = PlayLevelOne(seed);
        EXPECT_TRUE(o.won) << "lost after " << o.battleFrames << " battle frames";
    }
}

} // namespace
