#include "game/scenes/ProgressSceneBuilder.h"

#include "game/SceneContract.h"
#include "game/battle/RemoteHelper.h"
#include "game/player/CoinPools.h"
#include "game/progress/AddGamePoorManager.h"

namespace game {

void BuildProgress(engine::Scene& scene, MainSceneRefs& refs) {
    // The battle flow finds the manager (and the remote configuration on it) by this tag.
    engine::GameObject& gameManager = scene.CreateObject(contract::GAME_MANAGER_NAME);
    gameManager.SetTag(contract::TAG_GAME_CONTROLLER);
    AddGamePoorManager(gameManager);
    gameManager.AddComponent<RemoteHelper>();
    // The coin queues are the manager's too, but they know the player's coin and bullet.
    gameManager.AddComponent<CoinPools>();
    refs.gameManager = &gameManager;
}

} // namespace game
