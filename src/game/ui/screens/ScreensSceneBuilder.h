#pragma once
#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// The result screens, the coin counter and welcome-back panel, the main menu's top, the
/// "drag to play" prompt, the battle header, the pause screen and the language dialog,
/// all under refs.uiRoot (so it runs after BuildUi).
void BuildScreens(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
