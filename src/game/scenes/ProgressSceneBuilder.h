#pragma once
#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// The game manager's object: saved state, economy, offline earnings, pools, remote tuning.
void BuildProgress(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
