/*
 * Drives one upgrade button from price to purchase, with a rewarded advertisement as the other way
 * to pay. Awake binds the widgets, and Start subscribes to coin changes, so a change in coins runs
 * a refresh. A refresh shows either the price or the offer, then tells the parent panel through
 * upward messages. A tap on the price upgrades at once; a tap on the offer only records a request,
 * and the upgrade comes later, when the host reports the advertisement finished. What differs
 * between kinds is read from the row that Kind() returns.
 */
#include "game/ui/upgrade/UpgradeButtonContro.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/PlayerController.h"
#include "game/progress/PlayerEconomy.h"

namespace game {

// Turns a factor into its percentage above 1, exact for steps of ten percent. The cast truncates
// and a float may lie just under its step: 1.3f gives 29.99999, cut to 29, and the added 1 makes
// it 30. 1.2f gives 20 and is left alone, as is 1.0f with 0.
int UpgradePercent(float value) {
    const float hundredths = (value - 1.0f) * 100.0f;
    int n = static_cast<int>(hundredths);
    if (n % 10 != 0) n += 1;
    return n;
}

// A copy finds its own widgets and joins the host itself; it keeps only its kind.
UpgradeButtonContro::UpgradeButtonContro(const UpgradeButtonContro& other) : Cloneable(other), kind_(other.kind_) {}

// Without a live economy the price reads 0.
int UpgradeButtonContro::CurrentCost() const {
    PlayerEconomy* manager = PlayerEconomy::Live();
    return manager ? UpgradePrice(Kind(), *manager) : 0;
}

// Looks the car up by tag on first need and keeps the reference; while none is found the result is
// null, so callers test it.
PlayerController* UpgradeButtonContro::Player() {
    if (!player)
        if (engine::GameObject* car = engine::GameObject::FindWithTag(contract::TAG_PLAYER))
            player = car->GetComponent<PlayerController>();
    return player.Get();
}

// ---- set-up -------------------------------------------------------------------------------

void UpgradeButtonContro::Awake() {
    engine::GameObject& self = GetGameObject();
    auto* value = engine::UIFind::Get<engine::UILabel>(self, Kind().look.valueLabel);
    auto* pay = engine::UIFind::Get<engine::UIButton>(self, contract::UPGRADE_PAY_BUTTON);
    watchAdUpgradeButton = engine::UIFind::Get<engine::UIButton>(self, contract::UPGRADE_AD_BUTTON);
    if (!value || !pay || !watchAdUpgradeButton)
        engine::Log::Warning("upgrade: ", self.Name(), " lacks its value label, pay button or advertisement button");
    // Must come before anything that uses ValueLabel() or PayButton(), since those read the
    // subclass's own references. Missing widgets are passed on as null and tested wherever they
    // are used.
    BindOwnWidgets(value, pay);
    if (pay) {
        shakeAnimator = pay->GetGameObject().GetComponent<engine::Animator>();
        costLabel = pay->GetGameObject().GetComponentInChildren<engine::UILabel>(true);
        pay->onClick.Subscribe(this, [this] { Purchase(); });
    }
    if (engine::UIButton* ad = watchAdUpgradeButton.Get()) {
        watchAdAnimator = ad->GetGameObject().GetComponent<engine::Animator>();
        ad->onClick.Subscribe(this, [this] { OnAdBtnClick(); });
    }
    JoinHost();
}

void UpgradeButtonContro::Start() {
    // The overload with a price refreshes this button alone; the one without, used for coin
    // changes below, also messages the parent panel.
    if (Kind().look.refreshesAtStart) UpdatePanel(CurrentCost());
    if (PlayerEconomy* manager = PlayerEconomy::Live())
        manager->UpdateCoinEvent.Subscribe(this, [this] { UpdatePanel(); });
    JoinHost(); // a bridge set up after this container is joined now
}

void UpgradeButtonContro::JoinHost() {
    // Awake and Start both call this, and the flag keeps the handlers from being added twice,
    // which would deliver each host result twice. With no bridge yet the flag stays off, so a
    // later call can still join.
    if (joinedHost_) return;
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (!bridge) return;
    bridge->mRewardAdFinishEvent.Add(this, [this](const std::string& msg) { WatchAdFinished(msg); });
    bridge->mRewardAdCloseEvent.Add(this, [this](const std::string& msg) { WatchAdClosed(msg); });
    joinedHost_ = true;
}

// ---- refresh --------------------------------------------------------------------------------

void UpgradeButtonContro::WriteValue(PlayerEconomy& manager, engine::UILabel& label) const {
    const UpgradeKindDef& kind = Kind();
    const float value = UpgradeValue(kind, manager);
    // A whole value reads as it is, a factor as its percentage above 1.
    const std::string text = std::to_string(kind.wholeValue ? static_cast<int>(value) : UpgradePercent(value));
    // A localised label gets the bare number under the row's parameter name; only the direct write
    // adds the percent sign, and not for whole values, which are cut to an integer.
    if (auto* loc = label.GetGameObject().GetComponent<engine::UILocalize>()) loc->SetParameter(kind.look.valueParam, text);
    else label.SetText(kind.wholeValue ? text : text + "%");
}

void UpgradeButtonContro::UpdatePanelText(int coser) {
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (engine::UILabel* value = ValueLabel(); value && manager) WriteValue(*manager, *value);
    if (engine::UILabel* cost = costLabel.Get()) cost->SetText(PlayerEconomy::GetNumberToString(coser));
}

// Chooses between offer and price. Only the kind whose tab is open may show an offer, and only
// with an advertisement loaded; otherwise the price is shown, enabled if the player can pay. The
// row decides whether the texts are written before or after that choice.
void UpgradeButtonContro::UpdatePanel(int coser) {
    const UpgradeLook& kind = Kind().look;
    if (kind.writesTextsFirst) UpdatePanelText(coser);
    PlayerEconomy* manager = PlayerEconomy::Live();
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    engine::UIButton* ad = watchAdUpgradeButton.Get();
    bool offerStands = false;
    if (manager && manager->CurrentPanelType() == UpgradePanelType(kind_)) {
        const bool loaded = bridge && bridge->isRewardAdLoaded(REWARD_PLACEMENT);
        // Withdraws an offer that can no longer be played; with no bridge, nothing counts as
        // loaded. The check below then finds the button inactive.
        if (!loaded && ad) ad->GetGameObject().SetActive(false);
        if (ad && ad->GetGameObject().IsActiveInHierarchy()) {
            offerStands = true; // an offer on screen stays until it is taken or withdrawn
        } else if (manager->CanShowAdUpgradebtn()) {
            // Logged when an offer is due, even if no advertisement is loaded, with the value
            // telling the two cases apart.
            if (bridge) bridge->LogEvent("will_upgrade_reward", loaded ? "True" : "False");
            if (loaded && ad) {
                ad->GetGameObject().SetActive(true);
                if (engine::Animator* anim = watchAdAnimator.Get()) anim->SetBool(contract::UPGRADE_SHAKE_PARAM, true);
                ShowPayButton(false);
                offerStands = true;
            }
        }
    }
    // Also the path of a kind whose tab is not open, so its offer is taken down here.
    if (!offerStands) ShowPayState(coser);
    if (!kind.writesTextsFirst) UpdatePanelText(coser);
}

void UpgradeButtonContro::UpdatePanel() {
    UpdatePanel(CurrentCost());
    // One message path is enough: UpdateParentPanel already includes the highlight update.
    if (Kind().look.refreshTellsGuide) UpdateParentPanel();
    else if (Kind().look.refreshTellsHighlight) UpdateParentParticle();
}

void UpgradeButtonContro::ShowPayState(int coser) {
    if (engine::UIButton* ad = watchAdUpgradeButton.Get()) ad->GetGameObject().SetActive(false);
    ShowPayButton(true);
    PlayerEconomy* manager = PlayerEconomy::Live();
    // Without a live economy the button counts as too dear and is disabled.
    SetPayLook(manager && manager->CouldPay(coser));
}

void UpgradeButtonContro::SetPayLook(bool affordable) {
    if (engine::Animator* anim = shakeAnimator.Get()) anim->SetBool(contract::UPGRADE_SHAKE_PARAM, affordable);
    if (engine::UIButton* pay = PayButton()) {
        pay->SetIsEnabled(affordable);
        pay->SetState(affordable ? engine::EButtonState::Normal : engine::EButtonState::Disabled, true);
    }
}

void UpgradeButtonContro::ShowPayButton(bool shown) {
    if (engine::UIButton* pay = PayButton()) pay->GetGameObject().SetActive(shown);
}

void UpgradeButtonContro::RestorePayButton() {
    // The refresh after the tutorial's free upgrade may have put the offer up (the fire rate
    // it gives is past the offer's threshold); the price shown over it would hide it.
    engine::UIButton* ad = watchAdUpgradeButton.Get();
    // Asks for the offer's own active flag, so the answer does not depend on whether the container
    // around it is shown.
    ShowPayButton(!(ad && ad->GetGameObject().IsActiveSelf()));
}

// ---- purchases ------------------------------------------------------------------------------

void UpgradeButtonContro::Purchase() {
    const UpgradeLook& kind = Kind().look;
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return;
    if (manager->CouldPay(UpgradePrice(Kind(), *manager))) {
        manager->Upgrade(Kind(), true);
        // The price is read again because the upgrade may have changed it; the earlier one would
        // leave a stale cost and a wrong enabled state.
        UpdatePanel(UpgradePrice(Kind(), *manager));
        if (PlayerController* car = Player()) car->ShowUpgradeEffect();
        if (kind.tellsGuideAfterPurchase) UpdateParentPanel();
        else UpdateParentParticle();
    } else if (kind.disablesWhenTooPoor) {
        SetPayLook(false);
    }
    // Sent for a tap that could not be paid as well, so the event counts taps rather than
    // upgrades.
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
        bridge->LogEvent(kind.purchaseEvent, kind.purchaseValue);
}

// Runs the given economy method with no price check, then refreshes as a purchase does. It sends
// the guide check whatever the row's tellsGuideAfterPurchase says.
void UpgradeButtonContro::GuidePurchase(void (PlayerEconomy::*guideUpgrade)()) {
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return;
    (manager->*guideUpgrade)();
    UpdatePanel(UpgradePrice(Kind(), *manager));
    if (PlayerController* car = Player()) car->ShowUpgradeEffect();
    UpdateParentPanel();
}

// Asks for the tab unlocking check and then the highlights; UpdateParentParticle alone asks only
// for the highlights.
void UpgradeButtonContro::UpdateParentPanel() {
    GetGameObject().SendMessageUpwards(msg::ON_GUID_CHECK);
    UpdateParentParticle();
}

void UpgradeButtonContro::UpdateParentParticle() { GetGameObject().SendMessageUpwards(msg::ON_UPGRADE_HIGHT_LIGHT_STATE_UPDATE); }

// ---- the advertisement offer --------------------------------------------------------------------

void UpgradeButtonContro::OnAdBtnClick() {
    NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get();
    if (!bridge || !bridge->isRewardAdLoaded(REWARD_PLACEMENT)) return;
    // Every upgrade button shares the placement; only the one whose offer was taken may grant it.
    pending_.Ask();
    bridge->CallShowRewardAd(REWARD_PLACEMENT);
    bridge->LogEvent("click_upgrade_rw_btn", "click");
}

void UpgradeButtonContro::WatchAdFinished(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug(EMPTY_RESULT_LINE);
        return;
    }
    if (!result.IsFor(REWARD_PLACEMENT)) {
        engine::Log::Debug("upgrade: ", GetGameObject().Name(), " ignores a finished reward for \"", result.Placement(), "\"");
        return;
    }
    // Redeemed only after the placement matches, so a result for another placement leaves this
    // button's request standing. A button that did not ask stops here, which keeps one
    // advertisement from upgrading several kinds.
    if (!pending_.Redeem()) {
        engine::Log::Debug("upgrade: ", GetGameObject().Name(), " did not offer the finished upgrade advertisement");
        return;
    }
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return;
    // The car's effect follows half a second later through the message table, so
    // LATE_SPEED_UPGRADE must stay listed in the subclasses' tables too.
    Invoke(msg::LATE_SPEED_UPGRADE, 0.5f);
    manager->ClearStillLevel();
    // False means the upgrade is not charged: the advertisement was the payment.
    manager->Upgrade(Kind(), false);
    UpdatePanelText(UpgradePrice(Kind(), *manager));
    if (NativePlantformCallHelper* bridge = NativePlantformCallHelper::_instance.Get())
        bridge->LogEvent("upgrade_rw_finish", result.Placement());
    // The offer has to go down before the refresh, because UpdatePanel leaves an offer on screen
    // standing. Once it is hidden, the refresh decides afresh between offer and price.
    if (engine::UIButton* ad = watchAdUpgradeButton.Get()) ad->GetGameObject().SetActive(false);
    ShowPayButton(true);
    UpdatePanel();
}

void UpgradeButtonContro::WatchAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug(EMPTY_RESULT_LINE);
        return;
    }
    if (result.IsFor(REWARD_PLACEMENT)) {
        // A closed advertisement ends its request: a finished message after it pays nothing.
        pending_.Cancel();
        if (PlayerEconomy* manager = PlayerEconomy::Live()) manager->ClearStillLevel();
        if (engine::UIButton* ad = watchAdUpgradeButton.Get()) ad->GetGameObject().SetActive(false);
        ShowPayButton(true);
    } else {
        engine::Log::Debug("upgrade: ", GetGameObject().Name(), " ignores a closed reward for \"", result.Placement(), "\"");
        // Another placement's closing leaves the request and the offer alone; at most it leads to
        // a refresh, for kinds whose row asks for it.
        if (!Kind().look.refreshesOnOtherClosed) return;
    }
    UpdatePanel();
}

void UpgradeButtonContro::LateSpeedUpgrade() {
    if (PlayerController* car = Player()) car->ShowUpgradeEffect();
}

const engine::MessageMap& UpgradeButtonContro::Messages() const {
    // Built once, on the first call, with one table per kind that differs only in the name bound
    // to Purchase. The kind is the index, so it must lie from 0 to UPGRADE_KIND_COUNT - 1.
    static const auto maps = [] {
        std::array<engine::MessageMap, UPGRADE_KIND_COUNT> all;
        for (int i = 0; i < UPGRADE_KIND_COUNT; ++i)
            all[static_cast<size_t>(i)] = engine::MessageMap::Of({
                {"OnAdBtnClick", engine::Op(&UpgradeButtonContro::OnAdBtnClick)},
                {msg::LATE_SPEED_UPGRADE, engine::Op(&UpgradeButtonContro::LateSpeedUpgrade)},
                {UPGRADE_KINDS[i].look.payHandler, engine::Op(&UpgradeButtonContro::Purchase)},
            });
        return all;
    }();
    return maps[static_cast<size_t>(kind_)];
}

} // namespace game
