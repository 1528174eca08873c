#pragma once
#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// The car on its floor, the input area, the cannon's bullets, the coins, the battle
/// effects with their pools, and the main camera with its shake.
void BuildPlayer(engine::Scene& scene, MainSceneRefs& refs);

/// The bullet template: its art, a kinematic body and a trigger, so stones hear of it.
engine::GameObject& BuildBulletTemplate(engine::Scene& scene);

} // namespace game
