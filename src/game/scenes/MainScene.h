#pragma once
// The game scene, shared by the variants "main", "main02" and "main03_ai".

#include "engine/core/Scene.h"

namespace game {

/// Builds the objects of a game scene into `scene`.
void BuildMainScene(engine::Scene& scene);

} // namespace game
