// Set-up, the per-frame dispatch and the states of the battle.

#include "game/battle/BattleManager.h"

#include "engine/core/GameObject.h"
#include "game/battle/StoneManager.h"

namespace game {

void BattleManager::SetGameState(EGameState value) {
    gameState = value;
    spawnStoneTimer = 0;
    frameCounter = 0;
    if (value == EGameState::GameBattle) spawnStoneTimer = 100;
}

void BattleManager::Awake() {}
void BattleManager::Start() {}
void BattleManager::Update() {}
void BattleManager::OnDestroy() {}
const engine::MessageMap& BattleManager::Messages() const {
    static const engine::MessageMap map;
    return map;
}
void BattleManager::InitParams() {}
void BattleManager::RestoreGameState() {}
void BattleManager::FlushUI() {}
void BattleManager::CaculateLineHeights() {
    smallLineY = playerBottomLineY + 9.0f * stoneRadius;
    centerLineY = smallLineY + 2.0f * stoneRadius;
    largeLineY = centerLineY + 3.0f * stoneRadius;
    hugeLineY = largeLineY + 5.0f * stoneRadius;
}
void BattleManager::SpawnStone(EStoneSizeType) {}
void BattleManager::GoSpawnSequece() {}
Stone* BattleManager::CreateStone(const engine::GameObject*, EStoneSizeType, EStoneType) { return nullptr; }
void BattleManager::PushExtraStones(EStoneSizeType size) { extraStones.push_back(size); }
void BattleManager::ReduceStoneNumber(int n) { stoneNumber -= n; }
void BattleManager::IncreaseBreakNumber(int n) { breakedNumber += n; }
void BattleManager::PushStoneToStoneManager(Stone* stone) {
    if (stoneManager) stoneManager->PushStoneToList(stone);
}
void BattleManager::ReMoveStoneFromStoneManager(Stone* stone) {
    if (stoneManager) stoneManager->ReMoveStoneFromList(stone);
}
void BattleManager::UpdateScore(int gainScore) { score += gainScore; }
void BattleManager::UpdateCoin(int coin) { lvCoin += coin; }
void BattleManager::Win() {}
bool BattleManager::CheckUnLockThemMap() { return false; }
void BattleManager::PlayStiState() {}
void BattleManager::WinInstitialAdClosed(const std::string&) {}
void BattleManager::NormalReGame() {}
void BattleManager::Lose() { isLosed = true; }
void BattleManager::Revival() { isLosed = false; }
void BattleManager::ShowOverPage() { isLosed = true; }
int BattleManager::GetWatchAdGainCoin() { return 0; }
void BattleManager::ShowBossWarningSpinAnim() {}
void BattleManager::ReStart() {}
void BattleManager::HidenRunPanel() {}
void BattleManager::GameStartState() {}
void BattleManager::GameGuideState() {}
void BattleManager::GamePreState() {}
void BattleManager::GameBattleState() {}
void BattleManager::GameWinState() {}
void BattleManager::GameGuideEndState() {}
void BattleManager::ReGameState() {}
bool BattleManager::PointerDraging() const { return false; }
bool BattleManager::PointerClickDown() const { return false; }
bool BattleManager::PointerClickUp() const { return false; }

} // namespace game
