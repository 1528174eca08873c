/*
 * Each behaviour here asks the scene manager for another scene, either when a delayed message
 * arrives or on a press.
 */
#include "game/presentation/SceneSwitches.h"

#include "engine/core/Engine.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/platform/NativePlantformCallHelper.h"

namespace game {

using namespace engine;

void SpanshSceneContro::ChangeScene() { SceneManager::LoadScene(1); }

const MessageMap& SpanshSceneContro::Messages() const {
    // Ties the message name that Start schedules to ChangeScene; without this entry the timer
    // would have no method to reach.
    static const MessageMap map = MessageMap::Of({{msg::CHANGE_SCENE, Op(&SpanshSceneContro::ChangeScene)}});
    return map;
}

void StartInput::OnMouseDown() {
    SceneManager::LoadScene(contract::SCENE_MAIN);
    // Reporting is optional: without a bridge the game still opens.
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get()) bridge->LogEvent("new_level", "startnew");
}

void WinInput::OnMouseDown() { SceneManager::LoadScene(contract::SCENE_MAIN); }

} // namespace game
