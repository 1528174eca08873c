#pragma once
// The objects of the two small scenes around the game: the splash (build index 0) and the
// title (build index 1), plus the frame-rate readout any scene may carry.

#include "engine/core/Scene.h"

namespace game {

/// The splash: the emblem and the game's name for one second, then the title.
void BuildSplash(engine::Scene& scene);
/// The title: the saved theme's sky and ground, drifting clouds, the saved car roaming, the
/// game's name, and a tap anywhere to play. Its sound player becomes the game's.
void BuildTitle(engine::Scene& scene);
/// Adds the frame-rate readout when the environment variable SPLITSTONE_SHOW_FPS is set
/// (to anything but "0"); false when it is not.
bool AddFrameRateReadout(engine::Scene& scene);

} // namespace game
