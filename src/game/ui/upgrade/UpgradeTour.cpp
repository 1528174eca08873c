#include "game/ui/upgrade/UpgradeTour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/guide/GuideManager.h"
#include "game/ui/guide/UpgradeGuideManager.h"
#include "game/ui/screens/BattleUpperUIController.h"
#include "game/ui/screens/MainUpperUIController.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"

namespace game::upgrade {
namespace {

// Hidden objects too: the tutorial overlay is switched off while unused.
template <class T> T* At(const char* path) {
    engine::GameObject* object = engine::SceneManager::GetActiveScene().FindByPath(path, false);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

bool OpenTourState(std::string_view name) {
    auto missing = [name] {
        engine::Log::Warning("upgrade tour: nothing to show for '", name, "' in this scene");
        return false;
    };
    auto* panel = At<BattleUpgradePanelController>(contract::BATTLE_UPGRADE_PANEL_PATH);
    PlayerSave* manager = PlayerSave::Live();
    if (!panel || !manager) return missing();
    if (name == "upgrade" || name == "upgrade-offer") {
        // Every tab open: a fresh player is lifted to the upgrades that open them, a player
        // further on keeps his own.
        manager->playerCoinNumber = std::max(manager->playerCoinNumber, 30);
        manager->bulletNumberPerSecond = std::max(manager->bulletNumberPerSecond, 5);
        manager->bulletDamage = std::max(manager->bulletDamage, 1.3f);
        manager->onLineCoinGainDegreen = std::max(manager->onLineCoinGainDegreen, 1.1f);
        const bool offer = name == "upgrade-offer";
        manager->stillPlayLevel = offer ? 5 : 0;
        if (offer) manager->bulletNumberPerSecond = std::max(manager->bulletNumberPerSecond, 7);
        manager->currentPanelType = offer ? ECurrentShpwPanel_Type::OnLine : ECurrentShpwPanel_Type::DamagePanel;
        panel->MoveIn();
        panel->OnGuidCheck();
        if (offer) panel->OnLineCoinGainClick();
        else panel->DamageUpClick();
        return true;
    }
    BattleManager* battle = nullptr;
    if (engine::GameObject* o = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)) battle = o->GetComponent<BattleManager>();
    if (name == "guide-card") {
        auto* guide = At<GuideManager>((std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME).c_str());
        if (!guide) return missing();
        // The card belongs to the start of level 1: the menu has gone, the battle waits.
        if (battle) {
            battle->currentLevelIndex = 1;
            battle->SetGameState(EGameState::GameGuideStart);
            battle->isShowGuideState = true;
        }
        if (auto* menu = At<MainUpperUIController>(contract::MAIN_UPPER_PANEL_PATH)) menu->MoveOut();
        if (auto* header = At<BattleUpperUIController>(contract::BATTLE_UPPER_PANEL_PATH)) {
            header->ShowPanel();
            header->SetLvIndex(1);
        }
        panel->MoveOut();
        guide->ShowGuidePanel(0);
        return true;
    }
    if (name == "guide-upgrade" || name == "guide-upgrade-free") {
        auto* overlay = At<UpgradeGuideManager>(contract::UPGRADE_GUIDE_PATH);
        if (!overlay) return missing();
        // The tutorial belongs to the end of a won level 1, as the battle flow reaches it:
        // the saved level already advanced to 2, the battle in its tutorial state (so the
        // menu's boss entrance and its own hand are away) and the overlay set up as it does.
        manager->currentLevelIndex = 2;
        if (battle) {
            battle->currentLevelIndex = 1;
            battle->SetGameState(EGameState::GameGuideEnd);
            battle->isShowGuideState = true;
        }
        panel->MoveIn();
        overlay->ShowPanel();
        overlay->ShowFirstUpgradeGuide();
        if (name == "guide-upgrade-free") overlay->OnSpeedClick();
        return true;
    }
    engine::Log::Warning("upgrade tour: unknown state '", name, "'");
    return false;
}

} // namespace game::upgrade
