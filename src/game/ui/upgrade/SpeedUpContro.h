#pragma once
// The fire-rate upgrade button: its value is the fire rate in bullets per second.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class SpeedUpContro : public engine::Cloneable<SpeedUpContro, UpgradeButtonContro> {
public:
    static const UpgradeKind KIND;

    engine::Ref<engine::UILabel> speedNumberLabel;
    engine::Ref<engine::UIButton> speedUpButton;

    /// The pay button's click.
    void OnSpeedUpClick() { Purchase(); }
    /// The tutorial's purchase: the fixed upgrade, free of charge, with no analytics event.
    void OnGuideSpeedUpClick();
    /// Hide or show the pay button (the tutorial puts its own in its place).
    void HidenSpeedUpBtn();
    void ShowSpeedUpBtn();

    const UpgradeKind& Kind() const override { return KIND; }
    const engine::MessageMap& Messages() const override;

protected:
    engine::UILabel* ValueLabel() const override { return speedNumberLabel.Get(); }
    engine::UIButton* PayButton() const override { return speedUpButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        speedNumberLabel = valueLabel;
        speedUpButton = payButton;
    }
    int CostOf(PlayerEconomy& manager) const override;
    void WriteValue(PlayerEconomy& manager, engine::UILabel& label) const override;
    void Upgrade(PlayerEconomy& manager, bool needCoser) const override;
};

} // namespace game
