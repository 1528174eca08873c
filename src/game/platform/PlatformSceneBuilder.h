#pragma once
#include "engine/core/Scene.h"
#include "game/MainSceneRefs.h"

namespace game {

/// The bridge to the host activity, on the object the host addresses its messages to.
void BuildPlatform(engine::Scene& scene, MainSceneRefs& refs);

} // namespace game
