#pragma once
// The game's scenes in build order; the app loads index 0 unless told otherwise.

#include <vector>

#include "engine/core/Engine.h"

namespace game {

/// Every scene of the game, in build order.
std::vector<engine::SceneDef> BuildList();

} // namespace game
