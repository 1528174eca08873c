#pragma once
// The upgrade of coin gain while playing: its value is the gain above 1 as a percentage.
// Its row is UPGRADE_KINDS[2]; this class keeps the names its widgets and handlers
// have always had.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class OnLineCoinUpContro : public engine::Cloneable<OnLineCoinUpContro, UpgradeButtonContro> {
public:
    static constexpr int KIND = 2;

    OnLineCoinUpContro() : Cloneable(KIND) {}

    engine::Ref<engine::UILabel> onLineCoinDegreenLabel;
    engine::Ref<engine::UIButton> AddOnLineDegreenButton;

    /// The pay button's click.
    void OnLineDegreenUp() { Purchase(); }

protected:
    engine::UILabel* ValueLabel() const override { return onLineCoinDegreenLabel.Get(); }
    engine::UIButton* PayButton() const override { return AddOnLineDegreenButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        onLineCoinDegreenLabel = valueLabel;
        AddOnLineDegreenButton = payButton;
    }
};

} // namespace game
