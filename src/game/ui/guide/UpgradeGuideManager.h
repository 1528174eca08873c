#pragma once
// The upgrade tutorial: an overlay over the upgrade panel that walks the player through the
// first two upgrades with pointing hands. After level 1 the player taps the fire-rate tab,
// then the free upgrade button (fire rate 12); after level 2 the fire tab, then the free
// damage upgrade (damage 2). The overlay dims the rest of the screen and catches every
// other tap, and the real pay button of the upgrade stays hidden during the step, so the
// step can only be finished the one way.
//
// Lifecycle: Awake finds the overlay's children, the real panel and buttons and the battle,
// and wires the clicks; Start switches the overlay off (the battle still finds it by path).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class UIButton; class UILocalize; }

namespace game {

class BattleManager;
class BattleUpgradePanelController;
class DamageUpController;
class SpeedUpContro;

class UpgradeGuideManager : public engine::Cloneable<UpgradeGuideManager, engine::Behaviour> {
public:
    engine::Ref<SpeedUpContro> speedUpContro;                     ///< the real panel's (found by path when not set)
    engine::Ref<BattleUpgradePanelController> upgradePanelContro; ///< likewise
    engine::Ref<DamageUpController> damageUpController;           ///< likewise
    engine::Ref<BattleManager> battleManager;
    engine::Ref<engine::UIButton> speedUpBtn;
    engine::Ref<engine::UIButton> damageUpBtn;
    engine::Ref<engine::UIButton> upgradeSpeedBtn;
    engine::Ref<engine::UIButton> upgradeDamageBtn;
    engine::Ref<engine::GameObject> upgradeHand;
    engine::Ref<engine::GameObject> damageBtnHand;
    engine::Ref<engine::GameObject> speedBtnHand;

    void ShowPanel();
    void HidenPanel();
    /// Sets the overlay up for the fire-rate step.
    void ShowFirstUpgradeGuide();
    /// Sets the overlay up for the damage step.
    void ShowSecondUpgreadeGuide();
    void OnSpeedClick();
    void OnDamageClick();
    void OnSpeedGuidUpgradeClick();
    void OnDamageGuidUpgradeClick();

    void ShowSpeedHand();
    void HidenSpeedHand();
    void ShowDamageHand();
    void HidenDamageHand();
    void ShowUpgradeHand();
    void HidenUpgradeHand();
    void ShowSpeedBtn();
    void HidenSpeedBtn();
    void ShowFireBtn();
    void HidenFireBtn();
    void ShowSpeedUpgradeBtn();
    void HidenSpeedUpgradeBtn();
    void ShowDamageUpgradeBtn();
    void HidenDamageUpgradeBtn();

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

private:
    void SetTip(const char* key);
    void FinishStep();
};

} // namespace game
