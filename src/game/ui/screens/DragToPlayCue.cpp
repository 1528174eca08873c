#include "game/ui/screens/DragToPlayCue.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
    // The boss entrance's first-visit guide points its own hand at the entrance; two hands
    // asking for two things at once would leave the player guessing.
    if (!bossHand_)
        bossHand_ = GetGameObject().GetScene().FindByPath(std::string(contract::BOSS_SHOW_PANEL_PATH) + "/HandParent", false);
    const engine::GameObject* hand = bossHand_.Get();
    const bool waiting = WaitsForTheDrag(battle->GameState()) && !(hand && hand->IsActiveInHierarchy());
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
