// The first levels as a newcomer meets them: the real game scene, a store holding only what
// a newcomer has at that level, and a hand on the screen that starts the level with a drag
// and then keeps the finger down, sweeping it after the stones.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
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
constexpr int TEN_SECONDS = 450;    // battle frames at the game's 45 frames a second

// Design pixels under world x.
float ScreenX(float worldX) { return 375.0f + 100.0f * worldX; }

// Plays `level` from the menu for at most `frames` frames, the finger under the lowest
// stone on the field every frame, and says how it ended.
Outcome Play(int level, std::uint32_t seed, int frames = 3000) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.scene = game::contract::SCENE_MAIN;
    def.scenes = game::BuildList();
    def.logLevel = engine::ELogLevel::Error;
    for (engine::SceneDef& scene : def.scenes) {
        if (scene.name != game::contract::SCENE_MAIN) continue;
        scene.build = [build = scene.build, level](engine::Scene& s) {
            engine::PlayerPrefs::SetInt("lvIndex", level);
            // What the upgrade tutorials after levels 1 and 2 give every newcomer.
            if (level >= 2) engine::PlayerPrefs::SetInt("bulletNumberPerSecond", 12);
            if (level >= 3) engine::PlayerPrefs::SetFloat("bulletDamage", 2.0f);
            build(s);
        };
    }
    auto app = std::make_unique<engine::App>(std::move(def));
    EXPECT_TRUE(app->Ok()) << app->ErrorText();
    Outcome out;
    if (!app->Ok()) return out;
    test::PlayerHand finger(*app);
    finger.Wait(5);
    auto* battle = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)->GetComponent<game::BattleManager>();
    finger.Drag({375.0f, FINGER_Y}, {395.0f, FINGER_Y}, 6, true);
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
        test::Pointer(*app, engine::EPointerPhase::Drag, {x, FINGER_Y});
        app->RunFrame();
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
        const Outcome o = Play(1, seed);
        EXPECT_TRUE(o.won) << "lost after " << o.battleFrames << " battle frames";
    }
}

// Level 3 brings the first large stones. Its first ten seconds never end the level for a
// player who follows the stones with the upgrades the tutorials give.
TEST(FirstLevelsTest, LevelThreesFirstSecondsDoNotKillAPlayerWhoFollowsTheStones) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome o = Play(3, seed);
        EXPECT_TRUE(o.won || o.battleFrames > TEN_SECONDS) << "lost after " << o.battleFrames << " battle frames";
    }
}

} // namespace
