#include "game/scenes/MainScene.h"

#include "engine/core/GameObject.h"
#include "game/progress/GamePoorManager.h"

namespace game {

void BuildMainScene(engine::Scene& scene) {
    // The game manager's object carries the tag the battle flow finds it (and the remote
    // configuration on it) by.
    engine::GameObject& gameManager = scene.CreateObject("GameManager");
    gameManager.SetTag(GamePoorManager::TAG_GAME_CONTROLLER);
    gameManager.AddComponent<GamePoorManager>();
}

} // namespace game
