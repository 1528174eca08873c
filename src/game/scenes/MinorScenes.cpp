#include "game/scenes/MinorScenes.h"

#include "engine/core/Scene.h"
#include "game/platform/PlatformSceneBuilder.h"
#include "game/battle/AutopilotMenuPlay.h"
#include "game/battle/PlayerAIController.h"
#include "game/presentation/MinorSceneBuilders.h"
#include "game/MainSceneRefs.h"

namespace game {

void BuildSplashScene(engine::Scene& scene) { BuildSplash(scene); }

void BuildTitleScene(engine::Scene& scene) {
    // The bridge carries the analytics event a tap on the title sends.
    MainSceneRefs refs;
    refs.variant = scene.Name();
    BuildPlatform(scene, refs);
    BuildTitle(scene);
    // An autopilot run passes the title as a player does, with a tap.
    if (PlayerAIController::requested) AddAutopilotHands(scene.CreateObject("Autopilot"));
}

} // namespace game
