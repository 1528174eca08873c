/*
 * Creates the object named contract::NATIVE_HELPER_NAME, attaches the bridge component to it and
 * records its address in refs.nativeHelper.
 */
#include "game/platform/PlatformSceneBuilder.h"

#include "game/SceneContract.h"
#include "game/platform/NativePlantformCallHelper.h"

namespace game {

void BuildPlatform(engine::Scene& scene, MainSceneRefs& refs) {
    engine::GameObject& helper = scene.CreateObject(contract::NATIVE_HELPER_NAME);
    helper.AddComponent<NativePlantformCallHelper>();
    refs.nativeHelper = &helper;
}

} // namespace game
