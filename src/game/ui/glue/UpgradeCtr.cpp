#include "game/ui/glue/UpgradeCtr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace game {

using namespace engine;

UpgradeLogic::UpgradeLogic(UpgradeModel& model, UpgradeCtr& controller) : upgradeModel(&model), transform(&controller) {
    // GetOrder runs here, so the four named buttons must already be reachable through the
    // controller.
    model.SetInitBtnOrder(controller.GetOrder("Button_SpeedUp_N"), controller.GetOrder("Button_DamageUp_N"),
                          controller.GetOrder("Button_OnLineDegreenUp_N"), controller.GetOrder("Button_OffLineDegreenUp_N"));
}

std::array<int, 4> UpgradeLogic::GetInitBtnOrders() const {
    return {upgradeModel->SpeedBtnOrder(), upgradeModel->DamageBtnOrder(), upgradeModel->OnLineBtnOrder(),
            upgradeModel->OffLineBtnOrder()};
}

void UpgradeLogic::OnDrag(const PointerEventData& data) {
    // The pointer's screen position, in the widget tree's own space.
    UIRoot::SetRootPosition(transform->GetTransform(), UIRoot::ScreenToRoot(data.position));
}

void UpgradeCtr::Start() {
    upgradeModel = std::make_shared<UpgradeModel>();
    upgradeLogic = std::make_shared<UpgradeLogic>(*upgradeModel, *this);
    // The handlers sit on the widgets, which may outlive this component: added through
    // this panel, they end with it.
    AddButtonListener("Button_SpeedUp_N", [this] { upgradeLogic->OnSpeedUpClick(); });
    AddButtonListener("Button_DamageUp_N", [this] { upgradeLogic->OnDamageUpClick(); });
    AddButtonListener("Button_OnLineDegreenUp_N", [this] { upgradeLogic->OnOnLineDegreenUpClick(); });
    AddButtonListener("Button_OffLineDegreenUp_N", [this] { upgradeLogic->OnOffLineDegreenUpClick(); });
    AddBeginDrag("Image_BG_N", [this](const PointerEventData& data) { upgradeLogic->OnDrag(data); });
}

} // namespace game
