#include "game/scenes/BuildList.h"

#include "game/scenes/MainScene.h"
#include "game/scenes/SandboxScene.h"

namespace game {

std::vector<engine::SceneDef> BuildList() {
    std::vector<engine::SceneDef> scenes;
    // Index 0 is what a bare ./play opens: the engine's test bench, every widget kind,
    // tweens, text, particles and physics.
    scenes.push_back({"sandbox", BuildSandboxScene});
    // An empty scene: the baseline for engine measurements (cold start, frame overhead).
    scenes.push_back({"empty", [](engine::Scene&) {}});
    // The three game-scene variants are one scene; their differences live in the components.
    scenes.push_back({"main", BuildMainScene});
    scenes.push_back({"main02", BuildMainScene});
    scenes.push_back({"main03_ai", BuildMainScene});
    return scenes;
}

} // namespace game
