#include "game/ui/screens/DragToPlayCue.h"

#include "engine/core/GameObject.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/ui/screens/MainRunPanelUIController.h"

namespace game {

bool DragToPlayCue::WaitsForTheDrag(EGameState state) {
    switch (state) {
    case EGameState::GameStart:      // the menu
    case EGameState::BossEndToStart: // back to the menu after a boss level
    case EGameState::GameWin:        // the win screen, up to the drag to the next level
    case EGameState::CollectBossIcon:
    case EGameState::BossGuide:
    case EGameState::PlayInsti:
    case EGameState::ReGame:
        return true;
    default:
        return false;
    }
}

void DragToPlayCue::Start() {
    prompt_ = GetGameObject().GetComponent<MainRunPanelUIController>();
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battle_ = battle->GetComponent<BattleManager>();
}

void DragToPlayCue::Update() {
    BattleManager* battle = battle_.Get();
    MainRunPanelUIController* prompt = prompt_.Get();
    if (!battle || !prompt) return;
    const bool waiting = WaitsForTheDrag(battle->GameState());
    if (waiting) {
        prompt->MoveIn();
        showing_ = true;
    } else if (showing_) {
        // Once: from here on the level's own hint decides (it may bring the prompt back).
        prompt->MoveOut();
        showing_ = false;
    }
}

} // namespace game
