#pragma once
// Builds the boss photo mode into a game scene: the boss entrance, the selection panel
// with its gallery, the camera panel, the boss warning and the gallery-cell template.

#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

void BuildBoss(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
