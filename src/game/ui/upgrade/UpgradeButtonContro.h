#pragma once
// What the upgrade buttons of the upgrade panel share, one per upgrade kind. Each sits on its upgrade's
// container and shows the upgrade's value, a pay button carrying the price, and in its
// place, when a free upgrade by rewarded advertisement is on offer, an advertisement
// button. The buttons differ only where their row of UPGRADE_KINDS says so; a kind with no
// class of its own is this class configured by its row, and the first four kinds are thin
// subclasses that keep their own names for the two widgets and add their named handlers.
//
// Lifecycle: Awake finds the widgets, wires the clicks and joins the host's two reward
// notifications (at set-up rather than at the first frame, because the panel hides three
// of the containers but one before they ever run a frame, and a hidden container must still
// hear about its advertisement). Start refreshes (where the row says so) and joins the
// manager's coin notification.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/platform/PendingReward.h"
#include "game/progress/GameTypes.h"
#include "game/progress/UpgradeKinds.h"

namespace engine { class Animator; }

namespace game {

class PlayerEconomy;
class PlayerController;

class UpgradeButtonContro : public engine::Cloneable<UpgradeButtonContro, engine::Behaviour> {
public:
    /// The button of row `kind` of UPGRADE_KINDS.
    explicit UpgradeButtonContro(int kind = 0) : kind_(kind) {}
    UpgradeButtonContro(const UpgradeButtonContro& other);

    static constexpr const char* REWARD_PLACEMENT = "REWARD_UPGRADE_SPEED";
    /// Written when the host's result text is empty.
    static constexpr const char* EMPTY_RESULT_LINE = "激励视屏关闭返回值为空";

    engine::Ref<PlayerController> player;
    engine::Ref<engine::UIButton> watchAdUpgradeButton;
    engine::Ref<engine::Animator> watchAdAnimator;
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::Animator> shakeAnimator;
    /// The value label and the pay button of a kind without a class of its own.
    engine::Ref<engine::UILabel> numberLabel;
    engine::Ref<engine::UIButton> upgradeButton;

    /// Refreshes the whole button for `coser` (always the current price).
    void UpdatePanel(int coser);
    /// Refreshes with the current price.
    void UpdatePanel();
    /// Writes the value label and the price.
    void UpdatePanelText(int coser);
    /// The advertisement button's click.
    void OnAdBtnClick();
    /// The host's reward-finished message.
    void WatchAdFinished(const std::string& msg);
    /// The host's reward-closed message.
    void WatchAdClosed(const std::string& msg);
    /// The car's upgrade effect, half a second after a rewarded upgrade.
    void LateSpeedUpgrade();
    /// Tells the panel to re-check its tabs, then its highlights.
    void UpdateParentPanel();
    /// Tells the panel to recompute its highlights.
    void UpdateParentParticle();
    /// The car's controller (looked up by the "Player" tag while unknown).
    PlayerController* Player();

    /// The price now.
    int CurrentCost() const;
    /// The row of this member.
    const UpgradeKindDef& Kind() const { return UPGRADE_KINDS[kind_]; }
    int KindIndex() const { return kind_; }
    /// The pay button's click (each kind also answers to its own name for it).
    void Purchase();

    void Awake() override;
    void Start() override;
    /// "UpdatePanel", "OnAdBtnClick", "LateSpeedUpgrade" and the kind's pay handler.
    const engine::MessageMap& Messages() const override;
    /// UpdatePanel() under a name that is not overloaded, for the tables.
    void Refresh() { UpdatePanel(); }

protected:
    virtual engine::UILabel* ValueLabel() const { return numberLabel.Get(); }
    virtual engine::UIButton* PayButton() const { return upgradeButton.Get(); }
    /// Stores the two widgets found at set-up.
    virtual void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) {
        numberLabel = valueLabel;
        upgradeButton = payButton;
    }
    /// The tutorial's free purchase, shared by the two named handlers.
    void GuidePurchase(void (PlayerEconomy::*guideUpgrade)());
    void ShowPayButton(bool shown);
    /// The tutorial's way back to the pay button: shown again unless the advertisement
    /// offer stands in its place.
    void RestorePayButton();

private:
    void WriteValue(PlayerEconomy& manager, engine::UILabel& label) const;
    void ShowPayState(int coser);
    void SetPayLook(bool affordable);
    void JoinHost();

    int kind_ = 0;
    PendingReward pending_;
    bool joinedHost_ = false;
};

/// The percentage the damage and coin-gain buttons show: the value minus 1, times 100,
/// truncated, plus one when that is not a multiple of 10 (so a value stored as 1.2999999,
/// which truncates to 29, shows 30).
int UpgradePercent(float value);

} // namespace game
