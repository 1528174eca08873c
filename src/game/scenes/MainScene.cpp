#include "game/scenes/MainScene.h"

#include "engine/core/GameObject.h"
#include "game/battle/RemoteHelper.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/GamePoorManager.h"

namespace game {

void BuildMainScene(engine::Scene& scene) {
    // The game manager's object carries the tag the battle flow finds it (and the remote
    // configuration on it) by.
    engine::GameObject& gameManager = scene.CreateObject("GameManager");
    gameManager.SetTag(GamePoorManager::TAG_GAME_CONTROLLER);
    gameManager.AddComponent<GamePoorManager>();
    gameManager.AddComponent<RemoteHelper>();

    // The host addresses its messages to this object by name.
    scene.CreateObject("NativePlantformCallHelper").AddComponent<NativePlantformCallHelper>();
}

} // namespace game
