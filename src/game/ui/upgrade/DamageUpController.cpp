/*
 * Ties the damage button's message names to the shared upgrade flow: the tutorial's free purchase
 * and the hiding and restoring of the pay button, with the work itself done in
 * UpgradeButtonContro.
 */
#include "game/ui/upgrade/DamageUpController.h"

#include "game/MessageNames.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

void DamageUpController::OnGuideDamageUpClick() { GuidePurchase(&PlayerEconomy::GuideDamageUp); }
void DamageUpController::HidenDamageUpBtn() { ShowPayButton(false); }
// Takes RestorePayButton rather than ShowPayButton(true), so an advertisement offer that is up
// keeps the price hidden.
void DamageUpController::ShowDamageUpBtn() { RestorePayButton(); }

const engine::MessageMap& DamageUpController::Messages() const {
    // Stands in for the base table rather than extending it, so the shared handlers are listed
    // again.
    static const engine::MessageMap map = engine::MessageMap::Of({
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
