#include "game/scenes/BuildList.h"

#include "game/SceneContract.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MinorScenes.h"
#include "game/scenes/SandboxScene.h"

namespace game {

std::vector<engine::SceneDef> BuildList() {
    std::vector<engine::SceneDef> scenes;
    // Index 0 is what a bare ./play opens; the splash opens index 1 after a second, and
    // "back to the start" in the game (a tap after a run) opens index 1 as well.
    scenes.push_back({contract::SCENE_SPLASH, BuildSplashScene});
    scenes.push_back({contract::SCENE_TITLE, BuildTitleScene});
    // The three game-scene variants are one scene; their differences live in the components.
    scenes.push_back({contract::SCENE_MAIN, BuildMainScene});
    scenes.push_back({contract::SCENE_MAIN02, BuildMainScene});
    scenes.push_back({contract::SCENE_MAIN03_AI, BuildMainScene});
    // The engine's test bench: every widget kind, tweens, text, particles and physics.
    scenes.push_back({"sandbox", BuildSandboxScene});
    // An empty scene: the baseline for engine measurements (cold start, frame overhead).
    scenes.push_back({"empty", [](engine::Scene&) {}});
    return scenes;
}

} // namespace game
