#pragma once
// The upgrade of coin gain while away: its value is the gain above 1 as a percentage.
// Its row is UPGRADE_KINDS[3]; this class keeps the names its widgets and handlers
// have always had.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class OffLineCoinUpContro : public engine::Cloneable<OffLineCoinUpContro, UpgradeButtonContro> {
public:
    static constexpr int KIND = 3;

    OffLineCoinUpContro() : Cloneable(KIND) {}

    engine::Ref<engine::UILabel> offLineCoinDegreenLabel;
    engine::Ref<engine::UIButton> AddOffLineDegreenButton;

    /// The pay button's click.
    void OnOffLineUpBtnClick() { Purchase(); }

protected:
    engine::UILabel* ValueLabel() const override { return offLineCoinDegreenLabel.Get(); }
    engine::UIButton* PayButton() const override { return AddOffLineDegreenButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        offLineCoinDegreenLabel = valueLabel;
        AddOffLineDegreenButton = payButton;
    }
};

} // namespace game
