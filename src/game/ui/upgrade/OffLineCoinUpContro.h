#pragma once
// The upgrade of coin gain while away: its value is the gain above 1 as a percentage.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class OffLineCoinUpContro : public engine::Cloneable<OffLineCoinUpContro, UpgradeButtonContro> {
public:
    static const UpgradeKind KIND;

    engine::Ref<engine::UILabel> offLineCoinDegreenLabel;
    engine::Ref<engine::UIButton> AddOffLineDegreenButton;

    /// The pay button's click.
    void OnOffLineUpBtnClick() { Purchase(); }

    const UpgradeKind& Kind() const override { return KIND; }
    const engine::MessageMap& Messages() const override;

protected:
    engine::UILabel* ValueLabel() const override { return offLineCoinDegreenLabel.Get(); }
    engine::UIButton* PayButton() const override { return AddOffLineDegreenButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        offLineCoinDegreenLabel = valueLabel;
        AddOffLineDegreenButton = payButton;
    }
    int CostOf(PlayerEconomy& manager) const override;
    void WriteValue(PlayerEconomy& manager, engine::UILabel& label) const override;
    void Upgrade(PlayerEconomy& manager, bool needCoser) const override;
};

} // namespace game
