#pragma once
// The presentation's part of a game scene: the sound player, the theme's backdrop and floor,
// the skin manager with the thirteen car templates, the collection screens and the
// frame-rate readout.

#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// Adds the presentation objects to a game scene and fills refs.audioManager and
/// refs.skinManager.
void BuildPresentation(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
