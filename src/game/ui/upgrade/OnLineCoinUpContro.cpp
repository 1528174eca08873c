/*
 * Supplies the online coin gain's part of the shared upgrade button: a row of switches, the price,
 * the upgrade itself and the text of its value, plus the table that maps message names to
 * handlers.
 */
#include "game/ui/upgrade/OnLineCoinUpContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILocalize.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

// Unlike the offline kind, this one asks for the tab unlocking check after a purchase and on a
// refresh, and it ignores the closing of another placement's advertisement.
const UpgradeKind OnLineCoinUpContro::KIND{
    .panelType = ECurrentShpwPanel_Type::OnLine,
    .valuePath = contract::UPGRADE_ONLINE_VALUE,
    .purchaseEvent = "upgrade_online_degeen",
    .purchaseValue = "onlinedgreenup",
    .tellsGuideAfterPurchase = true,
    .disablesWhenTooPoor = false,
    .refreshesAtStart = true,
    .writesTextsFirst = false,
    .refreshTellsGuide = true,
    .refreshTellsHighlight = false,
    .refreshesOnOtherClosed = false,
};

int OnLineCoinUpContro::CostOf(PlayerEconomy& manager) const { return manager.OnLineUpCoser(); }

void OnLineCoinUpContro::Upgrade(PlayerEconomy& manager, bool needCoser) const { manager.OnLineCoinGainUp(needCoser); }

// A gain of 1.3 is written as 30: a localised label gets the bare number as its "percent"
// parameter, a plain one gets "30%".
void OnLineCoinUpContro::WriteValue(PlayerEconomy& manager, engine::UILabel& label) const {
    const std::string percent = std::to_string(UpgradePercent(manager.onLineCoinGainDegreen));
    if (auto* loc = label.GetGameObject().GetComponent<engine::UILocalize>()) loc->SetParameter("percent", percent);
    else label.SetText(percent + "%");
}

const engine::MessageMap& OnLineCoinUpContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::UPDATE_PANEL, engine::Op(&UpgradeButtonContro::Refresh)},
        {"OnAdBtnClick", engine::Op(&UpgradeButtonContro::OnAdBtnClick)},
        {msg::LATE_SPEED_UPGRADE, engine::Op(&UpgradeButtonContro::LateSpeedUpgrade)},
        {"OnLineDegreenUp", engine::Op(&OnLineCoinUpContro::OnLineDegreenUp)},
    });
    return map;
}

} // namespace game
