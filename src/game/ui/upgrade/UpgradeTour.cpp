#include "game/ui/upgrade/UpgradeTour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/progress/GamePoorManager.h"
#include "game/ui/guide/GuideManager.h"
#include "game/ui/guide/UpgradeGuideManager.h"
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
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    if (!panel || !manager) return missing();
    manager->playerCoinNumber = 30;
    manager->bulletNumberPerSecond = 5;
    manager->bulletDamage = 1.3f;
    manager->onLineCoinGainDegreen = 1.1f;
    if (name == "upgrade" || name == "upgrade-offer") {
        const bool offer = name == "upgrade-offer";
        manager->stillPlayLevel = offer ? 5 : 0;
        if (offer) manager->bulletNumberPerSecond = 7;
        manager->currentPanelType = offer ? ECurrentShpwPanel_Type::OnLine : ECurrentShpwPanel_Type::DamagePanel;
        panel->MoveIn();
        panel->OnGuidCheck();
        if (offer) panel->OnLineCoinGainClick();
        else panel->DamageUpClick();
        return true;
    }
    if (name == "guide-card") {
        auto* guide = At<GuideManager>((std::string(contract::UI_ROOT_NAME) + "/" + contract::GUIDE_MANAGER_NAME).c_str());
        if (!guide) return missing();
        guide->ShowGuidePanel(0);
        return true;
    }
    if (name == "guide-upgrade" || name == "guide-upgrade-free") {
        auto* overlay = At<UpgradeGuideManager>(contract::UPGRADE_GUIDE_PATH);
        if (!overlay) return missing();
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
