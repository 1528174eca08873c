#pragma once
// The upgrade of coin gain while playing: its value is the gain above 1 as a percentage.

#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/ui/upgrade/UpgradeButtonContro.h"

namespace game {

class OnLineCoinUpContro : public engine::Cloneable<OnLineCoinUpContro, UpgradeButtonContro> {
public:
    static const UpgradeKind KIND;

    engine::Ref<engine::UILabel> onLineCoinDegreenLabel;
    engine::Ref<engine::UIButton> AddOnLineDegreenButton;

    /// The pay button's click.
    void OnLineDegreenUp() { Purchase(); }

    const UpgradeKind& Kind() const override { return KIND; }
    const engine::MessageMap& Messages() const override;

protected:
    engine::UILabel* ValueLabel() const override { return onLineCoinDegreenLabel.Get(); }
    engine::UIButton* PayButton() const override { return AddOnLineDegreenButton.Get(); }
    void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) override {
        onLineCoinDegreenLabel = valueLabel;
        AddOnLineDegreenButton = payButton;
    }
    int CostOf(PlayerEconomy& manager) const override;
    void WriteValue(PlayerEconomy& manager, engine::UILabel& label) const override;
    void Upgrade(PlayerEconomy& manager, bool needCoser) const override;
};

} // namespace game
