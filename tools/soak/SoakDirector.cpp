/*
 * Watches a running game frame by frame and fills a SoakSummary with frame times, coins, levels,
 * revivals and purchases. OnEndFrame drives everything: it compares the game's counters and state
 * with those remembered from the frame before, and the differences become events such as a level's
 * start or end. Between levels it also shops, through the game's own buttons and panels. The run
 * stops through Finish, when the time is up, enough levels were played or no level has ended for
 * too long.
 */
#include "SoakDirector.h"

#include <algorithm>
#include <climits>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/LevelModel.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/progress/PlayerEconomy.h"
#include "game/progress/UpgradeKinds.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace soak {
namespace {

using game::EGameState;

// A player looks at a new screen for a moment before pressing; the autopilot presses after
// REACT_FRAMES, so the shopping comes first.
constexpr int SHOP_AFTER_FRAMES = 8;

// Checked twice for each shopping trip: when the state is entered, and again when the countdown
// runs out.
bool BetweenLevels(EGameState s) { return s == EGameState::GameStart || s == EGameState::GamePre || s == EGameState::ReGame; }

// Null when the object or its component is missing; BuyCheapestUpgrade then passes over that kind.
game::UpgradeButtonContro* FindUpgrade(const char* container) {
    const std::string path = std::string(game::contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + container;
    engine::GameObject* object = engine::SceneManager::GetActiveScene().FindByPath(path, false);
    return object ? object->GetComponent<game::UpgradeButtonContro>() : nullptr;
}

// The saved upgrade values the attempt was played with, under their report names.
nlohmann::json UpgradeFigures(const game::PlayerSave& save) {
    // Made an object at once, so a save with nothing to report gives {} and not null.
    nlohmann::json figures = nlohmann::json::object();
    for (const game::UpgradeKindDef& kind : game::UPGRADE_KINDS) {
        if (!kind.reportValue) continue;
        if (kind.wholeValue) figures[kind.reportValue] = save.*kind.wholeValue;
        else figures[kind.reportValue] = save.*kind.partValue;
    }
    return figures;
}

} // namespace

SoakDirector::SoakDirector(SoakDef def, SoakSummary& summary) : def_(def), summary_(summary) {}

void SoakDirector::OnEndFrame() {
    if (finished_) return;
    ++summary_.frames;
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier end to measure from.
    if (summary_.frames > 1) {
        const int fps = engine::Time::TargetFrameRate();
        // With no positive target rate, 60 stands in, a budget of about 16.7 ms; this also keeps
        // the division away from zero.
        summary_.intervals.Add(std::chrono::duration<double, std::milli>(now - lastFrameEnd_).count(), 1000.0 / (fps > 0 ? fps : 60));
    }
    lastFrameEnd_ = now;
    // A limit of zero or less means the run has no time limit.
    if (def_.seconds > 0.0 && std::chrono::duration<double>(now - start_).count() >= def_.seconds) {
        Finish("time");
        return;
    }
    game::PlayerEconomy* manager = game::PlayerEconomy::Live();
    if (!battle_.Get())
        if (engine::GameObject* b = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER)) {
            battle_ = b->GetComponent<game::BattleManager>();
            // A fresh scene's battle counts from zero.
            lastLevelsLost_ = lastRevivals_ = 0;
            lastLosed_ = false;
            // Starts from Delay, so that any other state the new battle is in counts as a change.
            lastState_ = EGameState::Delay;
        }
    // Coins come before the battle, because EndLevel reads coinsEarned: what was earned up to the
    // winning frame belongs to that level.
    if (manager) TrackCoins(*manager);
    if (game::BattleManager* battle = battle_.Get(); battle && manager) WatchBattle(*battle, *manager);
    // Only EndLevel moves lastEndFrame_ on, so a battle that keeps changing state without ending a
    // level still counts as stuck.
    if (summary_.frames - lastEndFrame_ > def_.stuckFrames) {
        const game::BattleManager* battle = battle_.Get();
        engine::Log::Error("soak: no level ended in ", def_.stuckFrames, " frames; scene ",
                           engine::SceneManager::GetActiveScene().Name(), ", state ",
                           battle ? game::EGameStateName(battle->GameState()) : "(no battle)",
                           battle && battle->isLosed ? ", lost" : "");
        Finish("stuck");
    }
}

// Sees only the net change between two frames: 50 earned and 30 spent within one frame count as 20
// earned. A negative lastCoins_ means no reading yet, so the opening balance is not counted as
// earnings.
void SoakDirector::TrackCoins(const game::PlayerEconomy& manager) {
    const int coins = manager.playerCoinNumber;
    if (lastCoins_ >= 0) {
        if (coins > lastCoins_) summary_.coinsEarned += coins - lastCoins_;
        else summary_.coinsSpent += lastCoins_ - coins;
    }
    lastCoins_ = coins;
}

void SoakDirector::WatchBattle(game::BattleManager& battle, game::PlayerEconomy& manager) {
    const EGameState state = battle.GameState();
    if (state != lastState_) {
        // Coming back to GameBattle while a level is still open keeps its start frame, coins and
        // revivals.
        if (state == EGameState::GameBattle && !inLevel_) {
            inLevel_ = true;
            levelStartFrame_ = summary_.frames;
            levelStartCoins_ = summary_.coinsEarned;
            levelRevivals_ = 0;
        }
        // A win is read from the state change, a loss from the levelsLost counter below.
        if (state == EGameState::GameWin) EndLevel(battle, true);
        if (BetweenLevels(state)) shopInFrames_ = SHOP_AFTER_FRAMES;
        lastState_ = state;
    }
    if (battle.levelsLost != lastLevelsLost_) {
        lastLevelsLost_ = battle.levelsLost;
        // A counted loss takes precedence over the offer: isLosed turning true in the same frame
        // is not taken as a revival offer.
        EndLevel(battle, false);
    } else if (battle.isLosed && !lastLosed_ && inLevel_) {
        OfferedRevival(battle);
    }
    lastLosed_ = battle.isLosed;
    if (battle.revivals != lastRevivals_) {
        summary_.revivalsAccepted += battle.revivals - lastRevivals_;
        levelRevivals_ += battle.revivals - lastRevivals_;
        lastRevivals_ = battle.revivals;
    }
    // The countdown is set to 8 and drops to 7 in the same call, so Shop runs 8 frames later, when
    // it reads 0. It then rests at -1 until the next change into a state between levels. If a
    // battle has begun by then, this trip is dropped.
    if (shopInFrames_ >= 0 && shopInFrames_-- == 0 && BetweenLevels(battle.GameState())) Shop(manager);
}

void SoakDirector::EndLevel(const game::BattleManager& battle, bool won) {
    // One record per level: whichever of win or loss is seen first closes it, and an end without a
    // start is ignored.
    if (!inLevel_) return;
    inLevel_ = false;
    (won ? summary_.levelsWon : summary_.levelsLost) += 1;
    // Without a level model the total is 0 and progress is reported as 0 instead of dividing by
    // it. With 30 broken of 120, progress is 0.25.
    const int total = battle.currentLevelModel ? battle.currentLevelModel->MTotalExp() : 0;
    const game::PlayerEconomy* manager = game::PlayerEconomy::Live();
    summary_.levels.push_back({.levelIndex = battle.currentLevelIndex, .won = won, .revivals = levelRevivals_,
                               .frames = summary_.frames - levelStartFrame_,
                               .progress = total > 0 ? static_cast<float>(battle.breakedNumber) / static_cast<float>(total) : 0.0f,
                               .coins = summary_.coinsEarned - levelStartCoins_,
                               .hurt = battle.hurtValue,
                               .hpScale = battle.currentLevelModel ? battle.currentLevelModel->MDiffcultDegreen() : 0.0f,
                               .upgrades = manager ? UpgradeFigures(*manager) : nlohmann::json::object()});
    lastEndFrame_ = summary_.frames;
    const int played = summary_.levelsWon + summary_.levelsLost;
    // Sampled once, since played grows by one per recorded level; a shorter run leaves the field
    // as it was.
    if (played == 10) summary_.rssAfterLevel10Kb = CurrentRssKb();
    engine::Log::Info("soak: level ", battle.currentLevelIndex, won ? " won" : " lost", " (", played, " of ", def_.levels, ")");
    if (played >= def_.levels) Finish("done");
}

void SoakDirector::OfferedRevival(game::BattleManager& battle) {
    // A third hit after two revivals goes straight to the lose panel: no offer.
    if (battle.revivalTime < 2) ++summary_.revivalsOffered;
}

void SoakDirector::Shop(game::PlayerEconomy& manager) {
    // With carEveryGaps at 3, a car is tried on trips 3, 6 and 9. It must not be zero, being the
    // divisor. The upgrade is bought first, so the car has to be paid from what is left.
    ++gaps_;
    if (BuyCheapestUpgrade(manager)) ++summary_.upgradesBought;
    if (gaps_ % def_.carEveryGaps == 0 && BuyCar(manager)) ++summary_.carsBought;
}

bool SoakDirector::BuyCheapestUpgrade(game::PlayerEconomy& manager) {
    game::UpgradeButtonContro* best = nullptr;
    int bestCost = INT_MAX;
    for (const game::UpgradeKindDef& kind : game::UPGRADE_KINDS) {
        game::UpgradeButtonContro* button = FindUpgrade(kind.look.container);
        // The strict comparison keeps the earlier kind on a tie: of affordable costs 30, 20 and
        // 20, the second is bought.
        if (button && button->CurrentCost() < bestCost && manager.CouldPay(button->CurrentCost())) {
            best = button;
            bestCost = button->CurrentCost();
        }
    }
    if (!best) return false;
    best->Purchase(); // what its pay button does
    return true;
}

bool SoakDirector::BuyCar(game::PlayerEconomy& manager) {
    engine::GameObject* ui = engine::GameObject::Find(game::contract::UI_ROOT_NAME);
    auto* pool = ui ? ui->GetComponentInChildren<game::CarPoolPanelContro>(true) : nullptr;
    if (!pool || !manager.CouldPay(manager.CarCost())) return false;
    // An entry of 0 is a car not owned yet and 1 an owned one; {1, 1, 0, 0} gives index 2.
    const auto unowned = std::find(manager.carPool.begin(), manager.carPool.end(), 0);
    if (unowned == manager.carPool.end()) return false;
    // As a player does it: open the collection, pick the car, buy it and drive it.
    pool->ShowPanel();
    pool->currentIndex = static_cast<int>(unowned - manager.carPool.begin());
    pool->BuyBtnClick();
    // Success is read back from the pool, so a click that bought nothing is not counted as a
    // purchase.
    const bool bought = manager.carPool[static_cast<size_t>(pool->currentIndex)] == 1;
    if (bought) pool->OKBtnClick();
    else pool->HidenPanel();
    return bought;
}

void SoakDirector::Finish(const char* reason) {
    // The first reason stands: after "done" in EndLevel, later checks in the same frame cannot
    // replace it.
    if (finished_) return;
    finished_ = true;
    summary_.stopReason = reason;
    // Derived from the totals and not observed: 5 offered and 3 accepted give 2 declined.
    summary_.revivalsDeclined = summary_.revivalsOffered - summary_.revivalsAccepted;
    summary_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    engine::Application::Quit();
}

} // namespace soak
