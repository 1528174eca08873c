// The end-of-level half of BattleManager: score and coins of the level, the win, the theme
// unlock, the win interstitial, the car hit with its revival offer, the revival, the final
// loss and the replay.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StoneManager.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/BattleFloorController.h"
#include "game/player/BulletManager.h"
#include "game/player/PlayerController.h"
#include "game/progress/GamePoorManager.h"

namespace game {
namespace {

// The broken share of the level; 0 for a level without weight.
float BrokenFraction(int broken, const LevelModel* model) {
    // A missing model counts like a level without weight, so callers can pass a null pointer and
    // there is no division by zero.
    if (!model || model->mTotalExp <= 0) return 0.0f;
    // The casts keep the fraction: 30 broken of 120 gives 0.25, where integer division would give
    // 0. The result isn't capped at 1.
    return static_cast<float>(broken) / static_cast<float>(model->mTotalExp);
}

// What the game-over panel shows for this attempt.
LevelLost LostFigures(const BattleManager& battle, const GamePoorManager* manager) {
    // Lose and ShowOverPage both build the panel's figures here. Without a manager the best score
    // falls back to the battle's own copy.
    return {.score = battle.score,
            .best = manager ? manager->bestScore : battle.bestScore,
            .level = battle.currentLevelIndex,
            .fraction = BrokenFraction(battle.breakedNumber, battle.currentLevelModel.get())};
}

} // namespace

// Listeners get the new total of the level, not the gain.
void BattleManager::UpdateScore(int gainScore) {
    score += gainScore;
    screenEvents.scoreChanged.Raise(score);
}

// Each pickup is credited to the manager at once, while lvCoin keeps the level's own sum, which
// GetWatchAdGainCoin later scales up.
void BattleManager::UpdateCoin(int coin) {
    lvCoin += coin;
    if (GamePoorManager* manager = GamePoorManager::_instance.Get()) manager->AddCoin(coin);
}

// The floor raised here and the upgrade panel brought in stay that way until NormalReGame or
// ReStart reverses them. The state changes last, after the progress is saved and the screens have
// been told.
void BattleManager::Win() {
    isWined = true;
    sounds.PlaySound("win", 0.8f);
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    // The saved level moves on first, so the manager calls below work with the advanced index. The
    // log and levelWon use currentLevelIndex, the battle's own copy, which isn't touched here.
    if (manager) manager->AddLvIndex();
    if (battleFloorController) battleFloorController->MoveUp();
    screenEvents.headerHidden.Raise();
    if (manager) {
        manager->isDied = false;
        manager->CheckMultiDiffcult();
        manager->ClearReduceDiffcultyParams();
        if (manager->CurrentLevelIndex() > 5) manager->ChangeWinOrDiePointerData(true);
        manager->SetCurreltLvDieNumber(0);
        manager->InCreaseStillLevel();
        manager->SaveAll();
    }
    engine::Log::Info("battle: level ", currentLevelIndex, " won, score ", score, ", coins ", lvCoin);
    ++levelsWon;
    screenEvents.levelWon.Raise({.score = score, .revivalTime = revivalTime, .level = currentLevelIndex});
    screenEvents.menuHeaderHiddenIn.Raise();
    if (manager) {
        // The level type and chosen boss texture are dropped only after levelWon has been raised,
        // so a boss choice doesn't carry over to the next level.
        manager->currentLevelType = ELevelType::Normal;
        manager->currentSelectedBossTexure.reset();
    }
    screenEvents.upgradePanelIn.Raise();
    SetGameState(EGameState::GameWin);
}

// Unlocks at most one theme per call and returns whether it did. Nothing here remembers the level,
// so a second call on the same level would unlock another theme.
bool BattleManager::CheckUnLockThemMap() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (!manager) return false;
    const int level = manager->CurrentLevelIndex();
    // Levels 10, 15, 20 and so on pass; 0 and 5 are left out although they divide by 5.
    if (level == 0 || level == 5 || level % 5 != 0) return false;
    const int theme = manager->unLockedThemIndex;
    // Theme 9 is the last one handed out; storing 10 after it stops further unlocks.
    if (theme > 9) return false;
    // The event carries the theme just unlocked and the manager stores the next: with index 1 at
    // level 10, listeners get 1 and 2 is saved.
    screenEvents.themeUnlocked.Raise(theme);
    manager->SetUnLockedThemIndex(theme + 1);
    theLvUnLockedThem = true;
    return true;
}

void BattleManager::PlayStiState() {
    // Waits for a press, then the flag blocks later calls, so a second press can't request another
    // advertisement or change the state again.
    if (!PointerClickDown() || isInShowStiState) return;
    isInShowStiState = true;
    NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get();
    // False without a host, which is why the branch on loaded below can use host without a check.
    const bool loaded = host && host->isInstatialAdLoaded(NativePlantformCallHelper::INSTITIAL_WIN);
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (manager && manager->CurrentLevelIndex() > 5 && manager->CanShowInstitialAd()) {
        if (host) host->LogEvent("will_win_reward", loaded ? "True" : "False");
        if (loaded) {
            // The closed message moves the state on (WinInstitialAdClosed).
            host->CallShowInstatialAd(NativePlantformCallHelper::INSTITIAL_WIN);
            return;
        }
        // Nothing was ready to show, so one is requested for a later win and play moves on without
        // waiting.
        if (host) host->CallLoadInstatialAd(NativePlantformCallHelper::INSTITIAL_WIN);
    }
    SetGameState(EGameState::ReGame);
}

void BattleManager::WinInstitialAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    // An empty result leaves the state as it is.
    if (result.Empty()) {
        engine::Log::Info("插屏播放完 回调关闭返回值为空");
        return;
    }
    // Only the win placement moves the state on; results for other placements are ignored.
    if (result.IsFor(NativePlantformCallHelper::INSTITIAL_WIN)) SetGameState(EGameState::ReGame);
}

void BattleManager::NormalReGame() {
    screenEvents.winPanelHidden.Raise();
    if (battleFloorController) battleFloorController->MoveDown();
    screenEvents.upgradePanelOut.Raise();
    screenEvents.headerShown.Raise();
    screenEvents.menuHeaderOut.Raise();
    engine::Log::Info("进入ReGame  -->  开始上报网络状态");
    if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get())
        host->LogEvent("network_state", std::to_string(host->CallNetworkState()));
    // RestoreGameState leaves the state at GamePre, so GameGuideStart must be set after it or it
    // would be overwritten.
    RestoreGameState();
    SetGameState(EGameState::GameGuideStart);
}

void BattleManager::Lose() {
    // Two stones can reach the car in the same step; the first hit decides.
    if (isLosed) return;
    isLosed = true;
    if (stoneManager) stoneManager->PauseAllStones();
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    const ELevelType kind = currentLevelModel ? currentLevelModel->LevelType() : ELevelType::Normal;
    // The first two hits of an attempt offer a revival; with revivalTime at 2 the next hit ends
    // the level. An offer doesn't count as a loss yet: ShowOverPage counts it if the player
    // refuses.
    if (revivalTime < 2) {
        // Only a normal level rolls, and a 1 or 2 wins. The result is kept in willMultiSpeed
        // because Revival needs it after the offer is accepted.
        const bool normalMulti = kind == ELevelType::Normal && engine::Random::Range(1, 10) < 3;
        willMultiSpeed = normalMulti;
        screenEvents.revivalOffered.Raise({.revivalTime = revivalTime, .normalMulti = normalMulti});
    } else {
        // The header leaves here as on a refusal and on a win, or its bar shows above the
        // game-over ribbon.
        screenEvents.headerHidden.Raise();
        screenEvents.losePanelShown.Raise();
        if (stoneManager) stoneManager->AliveAllStones();
        screenEvents.levelLost.Raise(LostFigures(*this, manager));
        if (manager) {
            manager->SetCurreltLvDieNumber(manager->curreltLvDieNumber + 1);
            manager->currentLevelType = ELevelType::Normal;
            manager->currentSelectedBossTexure.reset();
        }
        ++levelsLost;
    }
    if (manager) {
        // The three relief values are never assigned, so this stores factors of 0; no model
        // ever reads them, because the next attempt follows a win (factors back to 1) or a
        // scene reload (factors start at 1 again).
        manager->MultiReduceDiffculty(reduceDiffcultHpParam, reduceDiffcultExpMin, reduceDiffcultExpMax);
        manager->RecycleAllBullets();
        manager->SaveAll();
    }
    if (playerController) playerController->DisableInput();
    engine::Log::Info("battle: the car was hit on level ", currentLevelIndex, ", revivals used ", revivalTime);
}

void BattleManager::Revival() {
    // revivalTime limits the offers of this attempt, while revivals feeds the scene's report.
    // Raising it first makes the logged event show 1 for the first revival.
    ++revivalTime;
    ++revivals;
    if (playerController) playerController->SetInvincible();
    const ELevelType kind = currentLevelModel ? currentLevelModel->LevelType() : ELevelType::Normal;
    // Boss and Brask levels always rebuild the bullet list; a normal level does so only if the
    // roll in Lose succeeded.
    if (kind == ELevelType::Boss || kind == ELevelType::Brask || (kind == ELevelType::Normal && willMultiSpeed)) {
        GamePoorManager* manager = GamePoorManager::_instance.Get();
        if (bulletManager) bulletManager->CaculateBulletList(manager ? manager->fireSpeedAddParams : 1);
    }
    if (stoneManager) stoneManager->SetAliveSoon();
    // Lose returns at once while this flag is set, so clearing it lets the next hit count.
    isLosed = false;
    if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get())
        host->LogEvent("game_revival", std::to_string(revivalTime));
}

// Ends an attempt whose revival offer was turned down; Lose has left the loss uncounted until now.
void BattleManager::ShowOverPage() {
    isLosed = true;
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (manager) {
        manager->isDied = true;
        manager->SetCurreltLvDieNumber(manager->curreltLvDieNumber + 1);
        manager->InCreaseStillLevel();
    }
    screenEvents.headerHidden.Raise();
    // The refusal also uses up a revival slot, but the revivals figure stays unchanged because
    // play doesn't resume.
    ++revivalTime;
    ++levelsLost;
    screenEvents.losePanelShown.Raise();
    if (stoneManager) stoneManager->SetAliveSoon();
    screenEvents.levelLost.Raise(LostFigures(*this, manager));
    engine::Log::Info("进入ReGame  -->  开始上报网络状态");
    if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get())
        host->LogEvent("network_state", std::to_string(host->CallNetworkState()));
    if (manager) {
        if (manager->CurrentLevelIndex() > 5) manager->ChangeWinOrDiePointerData(false);
        manager->RecycleAllBullets();
        manager->SaveAll();
    }
    if (playerController) playerController->DisableInput();
}

// Scales the level's coins up to a fully broken level: 40 coins at a fraction of 0.25 give 160.
// Nothing broken gives 0 and avoids dividing by zero. The amount is only returned, not credited.
int BattleManager::GetWatchAdGainCoin() {
    const float f = BrokenFraction(breakedNumber, currentLevelModel.get());
    const int coins = f == 0.0f ? 0 : static_cast<int>(static_cast<float>(lvCoin) / f);
    engine::Log::Info("激励视屏看完奖励", coins);
    return coins;
}

void BattleManager::ShowBossWarningSpinAnim() {
    // Without a model the level counts as normal, so no warning is shown.
    const ELevelType kind = currentLevelModel ? currentLevelModel->LevelType() : ELevelType::Normal;
    if (kind != ELevelType::Boss && kind != ELevelType::Brask) return;
    screenEvents.bossWarning.Raise();
    sounds.PlaySound("warning", 1.0f);
}

// Unlike NormalReGame, this sets no guide state afterwards, so the attempt is left at GamePre by
// RestoreGameState.
void BattleManager::ReStart() {
    SetGameState(EGameState::GameStart);
    screenEvents.runPanelOut.Raise();
    if (battleFloorController) battleFloorController->MoveDown();
    screenEvents.upgradePanelOut.Raise();
    screenEvents.menuHeaderOut.Raise();
    screenEvents.headerShown.Raise();
    RestoreGameState();
}

void BattleManager::HidenRunPanel() { screenEvents.runPanelOut.Raise(); }

} // namespace game
