#include "game/player/BattleFloorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void BattleFloorController::Awake() { carParentAnimator = GetGameObject().GetComponent<engine::Animator>(); }

void BattleFloorController::Start() { MoveUp(); }

// A trigger stays set until a transition uses it; the opposite one is cleared first so a
// stale request never bounces the car back.
void BattleFloorController::MoveUp() {
    if (!carParentAnimator) return;
    carParentAnimator->ResetTrigger("MoveDown");
    carParentAnimator->SetTrigger("MoveUp");
}

void BattleFloorController::MoveDown() {
    if (!carParentAnimator) return;
    carParentAnimator->ResetTrigger("MoveUp");
    carParentAnimator->SetTrigger("MoveDown");
}

} // namespace game
