/*
 * Ties the fire-rate button's message names to the shared upgrade flow: the tutorial's free
 * purchase and the hiding and restoring of the pay button, with the work itself done in
 * UpgradeButtonContro.
 */
#include "game/ui/upgrade/SpeedUpContro.h"

#include "game/MessageNames.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

void SpeedUpContro::OnGuideSpeedUpClick() { GuidePurchase(&PlayerEconomy::GuideSpeedUp); }
void SpeedUpContro::HidenSpeedUpBtn() { ShowPayButton(false); }
// Not a plain ShowPayButton(true): the price must stay hidden while an advertisement offer is up.
void SpeedUpContro::ShowSpeedUpBtn() { RestorePayButton(); }

const engine::MessageMap& SpeedUpContro::Messages() const {
    // The base table is not consulted, so the shared handlers are repeated here.
    static const engine::MessageMap map = engine::MessageMap::Of({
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
