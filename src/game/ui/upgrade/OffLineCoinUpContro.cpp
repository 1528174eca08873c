/*
 * Supplies the offline coin gain's part of the shared upgrade button: a row of switches, the
 * price, the upgrade itself and the text of its value, plus the table that maps message names to
 * handlers.
 */
#include "game/ui/upgrade/OffLineCoinUpContro.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILocalize.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

// After a purchase or a refresh this kind asks only for the highlights, not for the tab unlocking
// check, and it refreshes even when an advertisement of another placement closes.
const UpgradeKind OffLineCoinUpContro::KIND{
    .panelType = ECurrentShpwPanel_Type::OffLine,
    .valuePath = contract::UPGRADE_OFFLINE_VALUE,
    .purchaseEvent = "upgrade_offline_degeen",
    .purchaseValue = "offlinedegreen",
    .tellsGuideAfterPurchase = false,
    .disablesWhenTooPoor = false,
    .refreshesAtStart = true,
    .writesTextsFirst = false,
    .refreshTellsGuide = false,
    .refreshTellsHighlight = true,
    .refreshesOnOtherClosed = true,
};

int OffLineCoinUpContro::CostOf(PlayerEconomy& manager) const { return manager.OffLineUpCoser(); }

void OffLineCoinUpContro::Upgrade(PlayerEconomy& manager, bool needCoser) const { manager.OffLineCoinGainUp(needCoser); }

// A gain of 1.2 is written as 20: a localised label gets the bare number as its "percent"
// parameter, a plain one gets "20%".
void OffLineCoinUpContro::WriteValue(PlayerEconomy& manager, engine::UILabel& label) const {
    const std::string percent = std::to_string(UpgradePercent(manager.offLineCoinGainDegreen));
    if (auto* loc = label.GetGameObject().GetComponent<engine::UILocalize>()) loc->SetParameter("percent", percent);
    else label.SetText(percent + "%");
}

const engine::MessageMap& OffLineCoinUpContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::UPDATE_PANEL, engine::Op(&UpgradeButtonContro::Refresh)},
        {"OnAdBtnClick", engine::Op(&UpgradeButtonContro::OnAdBtnClick)},
        {msg::LATE_SPEED_UPGRADE, engine::Op(&UpgradeButtonContro::LateSpeedUpgrade)},
        {"OnOffLineUpBtnClick", engine::Op(&OffLineCoinUpContro::OnOffLineUpBtnClick)},
    });
    return map;
}

} // namespace game
