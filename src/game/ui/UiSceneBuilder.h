#pragma once
#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// "UI Root", the parent of every screen of the game scene (fills refs.uiRoot). The screen
/// builders that follow it in the composer build their panels under it with the kit.
void BuildUi(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
