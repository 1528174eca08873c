/*
 * Each method has an empty body, so the component changes nothing on the car when its callbacks
 * run.
 */
#include "game/player/PlayerAIController.h"

namespace game {

void PlayerAIController::CheckDangrousStones() {}
void PlayerAIController::SeachAStone() {}
void PlayerAIController::AttackStone() {}
void PlayerAIController::ShelterStones() {}
void PlayerAIController::DrawDangrousLine() {}
void PlayerAIController::Awake() {}
void PlayerAIController::Update() {}

} // namespace game
