#pragma once
// The fire-rate upgrade button: its value is the fire rate in bullets per second.
// Its row is UPGRADE_KINDS[0]; this class keeps the names its widgets and handlers
// have always had and adds the tutorial's operations.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class SpeedUpContro : public engine::Cloneable<SpeedUpContro, UpgradeButtonContro> {
public:
    static constexpr int KIND = 0;

    SpeedUpContro() : Cloneable(KIND) {}

    engine::Ref<engine::UILabel> speedNumberLabel;
    engine::Ref<engine::UIButton> speedUpButton;

    /// The pay button's click.
    void OnSpeedUpClick() { Purchase(); }
    /// The tutorial's purchase: the fixed upgrade, free of charge, with no analytics event.
    void OnGuideSpeedUpClick();
    /// Hide or show the pay button (the tutorial puts its own in its place).
    void HidenSpeedUpBtn();
    void ShowSpeedUpBtn();

    const engine::MessageMap& Messages() const override;

protected:
    engine::UILabel* ValueLabel() const override { return speedNumberLabel.Get(); }
    engine::UIButton* PayButton() const override { return speedUpButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        speedNumberLabel = valueLabel;
        speedUpButton = payButton;
    }
};

} // namespace game
