#pragma once
// Builds the battle's part of a game scene: the field (floor, walls, bottom line), the eight
// stone templates and the battle controller object with BattleManager and StoneManager.

#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

void BuildBattle(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
