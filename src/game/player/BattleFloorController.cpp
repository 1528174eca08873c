#include "game/player/BattleFloorController.h"

namespace game {

void BattleFloorController::MoveUp() {}
void BattleFloorController::MoveDown() {}
void BattleFloorController::Awake() {}
void BattleFloorController::Start() {}

} // namespace game
