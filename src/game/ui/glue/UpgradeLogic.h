#pragma once
// The logic of the upgrade scaffold. The game's upgrades are bought on the upgrade panel of
// the screens; this scaffold only shows how a glue panel splits model, logic and controller,
// so its button handlers are left empty on purpose.

#include <array>

#include "game/ui/glue/PointerEventData.h"

namespace game {

class UpgradeCtr;
class UpgradeModel;

class UpgradeLogic {
public:
    /// Reads the sibling orders of the four upgrade buttons of `controller` into `model`.
    UpgradeLogic(UpgradeModel& model, UpgradeCtr& controller);

    /// The orders read at construction: speed, damage, online, offline.
    std::array<int, 4> GetInitBtnOrders() const;

    void OnSpeedUpClick() {}
    void OnDamageUpClick() {}
    void OnOnLineDegreenUpClick() {}
    void OnOffLineDegreenUpClick() {}
    void UpdateUpgradePanel() {}
    /// Puts the panel where the pointer is.
    void OnDrag(const PointerEventData& data);

private:
    UpgradeModel* upgradeModel;
    UpgradeCtr* transform; // the controller that owns this logic
};

} // namespace game
