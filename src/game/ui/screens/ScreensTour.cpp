/*
 * Opens one named screen in the running scene and fills it with figures for a picture.
 * OpenTourState tests the name against one branch after another. Each branch finds its controller
 * by path, calls the controller's ordinary public methods and returns true, or logs a warning and
 * returns false when the screen is missing. Scores and shares are mostly fixed, while the best
 * score, the level and the offline gain come from the live PlayerSave if there is one.
 */
#include "game/ui/screens/ScreensTour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/screens/BattleUpperUIController.h"
#include "game/ui/screens/DiePanelContro.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/LosePanelController.h"
#include "game/ui/screens/MainRunPanelUIController.h"
#include "game/ui/screens/MainUpperUIController.h"
#include "game/ui/screens/OffLineCoinShowPanel.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/WinPanelController.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"

namespace game::screens {
namespace {

// Null covers both a missing object and an object without the component, so callers need one test.
template <class T> T* At(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

constexpr int TOUR_BEST_SCORE = 1250;

// The player's own best and level when the game has them, so the result screens agree with
// the menu and the level strip of the same player; the fixed values stand in for a fresh one.
int BestScore() {
    // A best of 0 counts as no best: 0 gives 1250, while a saved 300 gives 300.
    PlayerSave* manager = PlayerSave::Live();
    return manager && manager->bestScore > 0 ? manager->bestScore : TOUR_BEST_SCORE;
}
int PlayedLevel() {
    PlayerSave* manager = PlayerSave::Live();
    // Level 1 counts as a fresh player and becomes 7; a player on level 2 keeps 2.
    return manager && manager->CurrentLevelIndex() > 1 ? manager->CurrentLevelIndex() : 7;
}

} // namespace

bool OpenTourState(std::string_view name) {
    // It returns false itself, so a branch can log and leave in one statement.
    auto missing = [name] {
        engine::Log::Warning("screens tour: no screen for '", name, "' in this scene");
        return false;
    };
    if (name == "menu") {
        auto* menu = At<MainUpperUIController>(contract::MAIN_UPPER_PANEL_PATH);
        if (!menu) return missing();
        // For a player who already has a best score this assignment changes nothing, as BestScore
        // returns that same value.
        if (PlayerSave* manager = PlayerSave::Live()) manager->bestScore = BestScore(); // shown, not saved
        menu->MoveIn();
        // The button is clicked only while the group is not shown, so a group that is already open
        // is left alone.
        if (!menu->isShowSettingItems) menu->OnSettingBtnClick();
        return true;
    }
    // The pause screen is opened through the header's own PauseClick, so both states share the
    // filled header.
    if (name == "header" || name == "pause") {
        auto* header = At<BattleUpperUIController>(contract::BATTLE_UPPER_PANEL_PATH);
        if (!header) return missing();
        // Only the header is required here. The menu and the upgrade panel are moved away if they
        // exist, and their absence is no failure.
        if (auto* menu = At<MainUpperUIController>(contract::MAIN_UPPER_PANEL_PATH)) menu->MoveOut();
        // In battle the upgrade panel has gone down.
        if (auto* upgrades = At<BattleUpgradePanelController>(contract::BATTLE_UPGRADE_PANEL_PATH)) upgrades->MoveOut();
        header->ShowPanel();
        header->SetLvIndex(PlayedLevel());
        header->UpdateExpSlider(0.45f);
        header->UpdateScore(320);
        if (name == "pause") header->PauseClick();
        return true;
    }
    if (name == "run") {
        auto* run = At<MainRunPanelUIController>(contract::RUN_PANEL_PATH);
        if (!run) return missing();
        run->MoveIn();
        return true;
    }
    if (name == "revival" || name == "revival-boost") {
        auto* die = At<DiePanelContro>(contract::DIE_PANEL_PATH);
        if (!die) return missing();
        // Both names open the same panel; only the second argument tells the boost offer from the
        // plain one.
        die->ShowDiePanel(0, name == "revival-boost");
        return true;
    }
    if (name == "lose") {
        auto* lose = At<LosePanelController>(contract::LOSE_PANEL_PATH);
        if (!lose) return missing();
        lose->ShowPanel();
        lose->UpdateLosePanel(480, BestScore(), PlayedLevel(), 0.62f);
        return true;
    }
    if (name == "win") {
        auto* win = At<WinPanelController>(contract::WIN_PANEL_PATH);
        if (!win) return missing();
        if (auto* menu = At<MainUpperUIController>(contract::MAIN_UPPER_PANEL_PATH)) menu->HidenMoveIn();
        // The battle in its won state, so what leaves the screen after a win (the boss
        // entrance) has left.
        if (BattleManager* battle = FindBattle()) battle->SetGameState(EGameState::GameWin);
        // ShowPanel does its full work here as well: it adds a level to the live economy, logs the
        // win and asks the host to load advertisements. The boss or normal line follows the live
        // PlayState, not the tour.
        win->ShowPanel(760, 0);
        win->UpdatePanel(PlayedLevel());
        return true;
    }
    if (name == "offline") {
        auto* offline = At<OffLineCoinShowPanel>(contract::OFFLINE_PANEL_PATH);
        if (!offline) return missing();
        // Three hours away, paid at the player's own offline gain.
        PlayerSave* manager = PlayerSave::Live();
        // The time is given in minutes, so 180 is three hours. Without a save the gain is 1.
        offline->ShowPanel(OfflineClock::OfflineCoinsFor(180, manager ? manager->offLineCoinGainDegreen : 1.0f));
        return true;
    }
    if (name == "language") {
        auto* language = At<LanguageSettingPanel>(contract::LANGUAGE_PANEL_PATH);
        if (!language) return missing();
        language->ShowPanel();
        return true;
    }
    // Only an unmatched name gets here, since each branch above returns by itself.
    engine::Log::Warning("screens tour: unknown state '", name, "'");
    return false;
}

} // namespace game::screens
