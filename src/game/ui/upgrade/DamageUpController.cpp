#include "game/ui/upgrade/DamageUpController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILocalize.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

const UpgradeKind DamageUpController::KIND{
    .panelType = ECurrentShpwPanel_Type::DamagePanel,
    .valuePath = contract::UPGRADE_DAMAGE_VALUE,
    .purchaseEvent = "upgrade_damage",
    .purchaseValue = "damageup",
    .tellsGuideAfterPurchase = true,
    .disablesWhenTooPoor = false,
    .refreshesAtStart = false, // the panel refreshes it
    .writesTextsFirst = false,
    .refreshTellsGuide = false,
    .refreshTellsHighlight = false,
    .refreshesOnOtherClosed = true,
};

int DamageUpController::CostOf(PlayerEconomy& manager) const { return manager.DamageUpCoser(); }

void DamageUpController::Upgrade(PlayerEconomy& manager, bool needCoser) const { manager.DamageUp(needCoser); }

void DamageUpController::WriteValue(PlayerEconomy& manager, engine::UILabel& label) const {
    const std::string percent = std::to_string(UpgradePercent(manager.bulletDamage));
    if (auto* loc = label.GetGameObject().GetComponent<engine::UILocalize>()) loc->SetParameter("percent", percent);
    else label.SetText(percent + "%");
}

void DamageUpController::OnGuideDamageUpClick() { GuidePurchase(&PlayerEconomy::GuideDamageUp); }
void DamageUpController::HidenDamageUpBtn() { ShowPayButton(false); }
void DamageUpController::ShowDamageUpBtn() { RestorePayButton(); }

const engine::MessageMap& DamageUpController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::UPDATE_PANEL, engine::Op(&UpgradeButtonContro::Refresh)},
        {"OnAdBtnClick", engine::Op(&UpgradeButtonContro::OnAdBtnClick)},
        {msg::LATE_SPEED_UPGRADE, engine::Op(&UpgradeButtonContro::LateSpeedUpgrade)},
        {"OnDamageUpClick", engine::Op(&DamageUpController::OnDamageUpClick)},
        {"OnGuideDamageUpClick", engine::Op(&DamageUpController::OnGuideDamageUpClick)},
        {"HidenDamageUpBtn", engine::Op(&DamageUpController::HidenDamageUpBtn)},
        {"ShowDamageUpBtn", engine::Op(&DamageUpController::ShowDamageUpBtn)},
    });
    return map;
}

} // namespace game
