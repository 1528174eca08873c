#include "game/ui/upgrade/SpeedUpContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILocalize.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

const UpgradeKind SpeedUpContro::KIND{
    .panelType = ECurrentShpwPanel_Type::SpeedPanel,
    .valuePath = contract::UPGRADE_SPEED_VALUE,
    .purchaseEvent = "upgrade_speed",
    .purchaseValue = "speedup",
    .tellsGuideAfterPurchase = true,
    .disablesWhenTooPoor = true,
    .refreshesAtStart = true,
    .writesTextsFirst = true,
    .refreshTellsGuide = false,
    .refreshTellsHighlight = false,
    .refreshesOnOtherClosed = true,
};

int SpeedUpContro::CostOf(PlayerEconomy& manager) const { return manager.SpeedUpCoser(); }

void SpeedUpContro::Upgrade(PlayerEconomy& manager, bool needCoser) const { manager.SpeedUp(needCoser); }

void SpeedUpContro::WriteValue(PlayerEconomy& manager, engine::UILabel& label) const {
    if (auto* loc = label.GetGameObject().GetComponent<engine::UILocalize>())
        loc->SetParameter("rate", std::to_string(manager.BulletNumberPerSecond()));
    else
        label.SetText(std::to_string(manager.BulletNumberPerSecond()));
}

void SpeedUpContro::OnGuideSpeedUpClick() { GuidePurchase(&PlayerEconomy::GuideSpeedUp); }
void SpeedUpContro::HidenSpeedUpBtn() { ShowPayButton(false); }
void SpeedUpContro::ShowSpeedUpBtn() { RestorePayButton(); }

const engine::MessageMap& SpeedUpContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::UPDATE_PANEL, engine::Op(&UpgradeButtonContro::Refresh)},
        {"OnAdBtnClick", engine::Op(&UpgradeButtonContro::OnAdBtnClick)},
        {msg::LATE_SPEED_UPGRADE, engine::Op(&UpgradeButtonContro::LateSpeedUpgrade)},
        {"OnSpeedUpClick", engine::Op(&SpeedUpContro::OnSpeedUpClick)},
        {"OnGuideSpeedUpClick", engine::Op(&SpeedUpContro::OnGuideSpeedUpClick)},
        {"HidenSpeedUpBtn", engine::Op(&SpeedUpContro::HidenSpeedUpBtn)},
        {"ShowSpeedUpBtn", engine::Op(&SpeedUpContro::ShowSpeedUpBtn)},
    });
    return map;
}

} // namespace game
