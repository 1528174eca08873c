#pragma once
// The scenes around the game: the splash (build index 0) and the title (build index 1).

#include "engine/core/Scene.h"

namespace game {

/// The splash: opens the title after one second.
void BuildSplashScene(engine::Scene& scene);
/// The title: a tap opens "main".
void BuildTitleScene(engine::Scene& scene);

} // namespace game
