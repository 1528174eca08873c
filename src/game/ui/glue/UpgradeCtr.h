#pragma once
// The upgrade scaffold on the glue layer: a panel whose four buttons
// "Button_SpeedUp_N", "Button_DamageUp_N", "Button_OnLineDegreenUp_N" and
// "Button_OffLineDegreenUp_N" are wired to UpgradeLogic, and whose backdrop "Image_BG_N"
// drags the panel to the pointer.

#include <memory>

#include "game/ui/glue/UIBase.h"
#include "game/ui/glue/UpgradeLogic.h"
#include "game/ui/glue/UpgradeModel.h"

namespace game {

class UpgradeCtr : public engine::Cloneable<UpgradeCtr, UIBase> {
public:
    /// The logic, once started (shared with copies only until their own start).
    std::shared_ptr<UpgradeLogic> upgradeLogic;
    /// The model, once started.
    std::shared_ptr<UpgradeModel> upgradeModel;

    /// Makes model and logic, then wires the buttons and the backdrop.
    void Start() override;
};

} // namespace game
