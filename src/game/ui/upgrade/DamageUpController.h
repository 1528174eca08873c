#pragma once
// The damage upgrade button: its value is the bullet damage above 1 as a percentage.
// Its row is UPGRADE_KINDS[1]; this class keeps the names its widgets and handlers
// have always had and adds the tutorial's operations.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class DamageUpController : public engine::Cloneable<DamageUpController, UpgradeButtonContro> {
public:
    static constexpr int KIND = 1;

    DamageUpController() : Cloneable(KIND) {}

    engine::Ref<engine::UILabel> damageNumberLabel;
    engine::Ref<engine::UIButton> damageUpButton;

    /// The pay button's click.
    void OnDamageUpClick() { Purchase(); }
    /// The tutorial's purchase: the fixed upgrade, free of charge, with no analytics event.
    void OnGuideDamageUpClick();
    /// Hide or show the pay button (the tutorial puts its own in its place).
    void HidenDamageUpBtn();
    void ShowDamageUpBtn();

    const engine::MessageMap& Messages() const override;

protected:
    engine::UILabel* ValueLabel() const override { return damageNumberLabel.Get(); }
    engine::UIButton* PayButton() const override { return damageUpButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        damageNumberLabel = valueLabel;
        damageUpButton = payButton;
    }
};

} // namespace game
