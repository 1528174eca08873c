#pragma once
// What the four upgrade buttons of the upgrade panel share. Each sits on its upgrade's
// container and shows the upgrade's value, a pay button carrying the price, and in its
// place, when a free upgrade by rewarded advertisement is on offer, an advertisement
// button. The four differ only where their UpgradeKind says so; each subclass names its
// own value label and pay button and adds its own named handlers.
//
// Lifecycle: Awake finds the widgets, wires the clicks and joins the host's two reward
// notifications (at set-up rather than at the first frame, because the panel hides three
// of the four containers before they ever run a frame, and a hidden container must still
// hear about its advertisement). Start refreshes (three of the four) and joins the
// manager's coin notification.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/platform/PendingReward.h"
#include "game/progress/GameTypes.h"

namespace engine { class Animator; class UIButton; class UILabel; }

namespace game {

class PlayerEconomy;
class PlayerController;

/// Where one member of the family differs from the others.
struct UpgradeKind {
    ECurrentShpwPanel_Type panelType = ECurrentShpwPanel_Type::SpeedPanel;
    const char* valuePath = "";          ///< the value label, below the container
    const char* purchaseEvent = "";      ///< analytics event of a paid upgrade
    const char* purchaseValue = "";      ///< and its value
    bool tellsGuideAfterPurchase = true; ///< "OnGuidCheck" before the highlight update
    bool disablesWhenTooPoor = false;    ///< a click without coins stills and disables
    bool refreshesAtStart = true;        ///< refresh at the first frame
    bool writesTextsFirst = false;       ///< texts before the offer check (else after every path)
    bool refreshTellsGuide = false;      ///< UpdatePanel() sends "OnGuidCheck" + highlight update
    bool refreshTellsHighlight = false;  ///< UpdatePanel() sends the highlight update
    bool refreshesOnOtherClosed = true;  ///< a closed message of another placement refreshes
};

class UpgradeButtonContro : public engine::Behaviour {
public:
    static constexpr const char* REWARD_PLACEMENT = "REWARD_UPGRADE_SPEED";
    /// Written when the host's result text is empty.
    static constexpr const char* EMPTY_RESULT_LINE = "激励视屏关闭返回值为空";

    engine::Ref<PlayerController> player;
    engine::Ref<engine::UIButton> watchAdUpgradeButton;
    engine::Ref<engine::Animator> watchAdAnimator;
    engine::Ref<engine::UILabel> costLabel;
    engine::Ref<engine::Animator> shakeAnimator;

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
    /// The kind of this member.
    virtual const UpgradeKind& Kind() const = 0;

    void Awake() override;
    void Start() override;
    /// "UpdatePanel", "OnAdBtnClick" and "LateSpeedUpgrade"; each member's table repeats
    /// these before its own handlers.
    const engine::MessageMap& Messages() const override;
    /// UpdatePanel() under a name that is not overloaded, for the tables.
    void Refresh() { UpdatePanel(); }

protected:
    UpgradeButtonContro() = default;
    UpgradeButtonContro(const UpgradeButtonContro& other);

    virtual engine::UILabel* ValueLabel() const = 0;
    virtual engine::UIButton* PayButton() const = 0;
    /// Stores the two widgets the subclass names.
    virtual void BindOwnWidgets(engine::UILabel* valueLabel, engine::UIButton* payButton) = 0;
    virtual int CostOf(PlayerEconomy& manager) const = 0;
    /// The value label's localised term and its parameters.
    virtual void WriteValue(PlayerEconomy& manager, engine::UILabel& label) const = 0;
    /// One upgrade step (`needCoser` false: the advertisement paid for it).
    virtual void Upgrade(PlayerEconomy& manager, bool needCoser) const = 0;

    /// The pay button's click, shared by the four named handlers.
    void Purchase();
    /// The tutorial's free purchase, shared by the two named handlers.
    void GuidePurchase(void (PlayerEconomy::*guideUpgrade)());
    void ShowPayButton(bool shown);
    /// The tutorial's way back to the pay button: shown again unless the advertisement
    /// offer stands in its place.
    void RestorePayButton();

private:
    void ShowPayState(int coser);
    void SetPayLook(bool affordable);
    void JoinHost();

    PendingReward pending_;
    bool joinedHost_ = false;
};

/// The percentage the damage and coin-gain buttons show: the value minus 1, times 100,
/// truncated, plus one when that is not a multiple of 10 (so a value stored as 1.2999999,
/// which truncates to 29, shows 30).
int UpgradePercent(float value);

} // namespace game
