#include "game/scenes/BuildList.h"

namespace game {

std::vector<engine::SceneDef> BuildList() {
    std::vector<engine::SceneDef> scenes;
    // An empty scene: the baseline for engine measurements (cold start, frame overhead).
    scenes.push_back({"empty", [](engine::Scene&) {}});
    return scenes;
}

} // namespace game
