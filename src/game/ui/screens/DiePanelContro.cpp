/*
 * Runs the offer to revive after a death, from the countdown to either a revival or the end
 * screen. ShowDiePanel picks the offer and starts the timer that Update advances. A press on an
 * offer registers a request in revivalAd_ and asks the host to show the advertisement; the host's
 * finished and closed events come back through the handlers subscribed in Start. Each way out goes
 * through HidenDiePanel, which clears shown_ and cancels the request, so late presses and late
 * results have no effect.
 */
#include "game/ui/screens/DiePanelContro.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "game/battle/BattleManager.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/PlayState.h"
#include "game/ui/screens/FillContro.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {

using engine::UIFind;

namespace {
// One placement serves the load check, the show call and the matching of results, so these must
// stay in step.
constexpr const char* PLACEMENT = NativePlantformCallHelper::REWARD_REVIVAL;

// Asks the battle's own level model, and answers false when the battle or its model is missing.
bool IsBossLevel(const BattleManager* battle) {
    return battle && battle->currentLevelModel && battle->currentLevelModel->LevelType() == ELevelType::Boss;
}
} // namespace

// Lets these methods be called by name; the map is built once, on the first call, and shared by
// all instances.
const engine::MessageMap& DiePanelContro::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"HidenDiePanel", engine::Op(&DiePanelContro::HidenDiePanel)},
        {"OnContinueClick", engine::Op(&DiePanelContro::OnContinueClick)},
        {"RevivalAdFinished", engine::Op(&DiePanelContro::RevivalAdFinished)},
        {"RevivalAdClosed", engine::Op(&DiePanelContro::RevivalAdClosed)},
    });
    return map;
}

void DiePanelContro::Awake() {
    engine::GameObject& self = GetGameObject();
    againParent = UIFind::Object(self, AGAIN_REWARD_PATH);
    againNoMultiParent = UIFind::Object(self, AGAIN_NO_MULTI_PATH);
    continueBtn = UIFind::Get<engine::UIButton>(self, CONTINUE_BUTTON_PATH);
    noOfferLabel = UIFind::Object(self, NO_OFFER_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
    // Both offers use the same child names, so each set is searched from its own parent; a search
    // from the panel could not tell them apart.
    if (engine::GameObject* again = againParent.Get()) {
        againBtn = UIFind::Get<engine::UIButton>(*again, AGAIN_BUTTON_PATH);
        countDownLabel = UIFind::Get<engine::UILabel>(*again, COUNTDOWN_LABEL_PATH);
        fillContro = UIFind::Get<FillContro>(*again, COUNTDOWN_RING_PATH);
        shakeAnimator = UIFind::Get<engine::Animator>(*again, AGAIN_BUTTON_PATH);
    }
    if (engine::GameObject* plain = againNoMultiParent.Get()) {
        againNoMultiBtn = UIFind::Get<engine::UIButton>(*plain, AGAIN_BUTTON_PATH);
        countDownNoMultiLabel = UIFind::Get<engine::UILabel>(*plain, COUNTDOWN_LABEL_PATH);
        noMultiFillContro = UIFind::Get<FillContro>(*plain, COUNTDOWN_RING_PATH);
        noMultiShakeAnimator = UIFind::Get<engine::Animator>(*plain, AGAIN_BUTTON_PATH);
    }
    if (engine::UIButton* b = againBtn.Get()) b->onClick.Subscribe(this, [this] { OnAgainBtnClick(); });
    if (engine::UIButton* b = againNoMultiBtn.Get()) b->onClick.Subscribe(this, [this] { OnAgainBtnClick(); });
    if (engine::UIButton* b = continueBtn.Get()) b->onClick.Subscribe(this, [this] { OnContinueClick(); });
}

void DiePanelContro::Start() {
    // Subscribing twice would handle each host message twice. The flag is set only once a bridge
    // is found, so a call without one leaves the subscription open for a later call.
    if (subscribed_) return;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge) return;
    subscribed_ = true;
    bridge->mRewardAdFinishEvent.Add(this, [this](const std::string& msg) { RevivalAdFinished(msg); });
    bridge->mRewardAdCloseEvent.Add(this, [this](const std::string& msg) { RevivalAdClosed(msg); });
}

void DiePanelContro::ShowDiePanel(int revivalTime, bool normalMulti) {
    shown_ = true;
    // Drops a request left from an earlier showing, so its late result cannot revive in this one.
    revivalAd_.Cancel();
    MoveIn();
    // The way out stays hidden at first; Update reveals it once the timer reaches 2 seconds.
    screens::SetActive(continueBtn ? &continueBtn->GetGameObject() : nullptr, false);
    countDowning = true;
    countDownTimer = 0.0f;
    if (FillContro* ring = fillContro.Get()) ring->ShowFillAnimation();
    if (FillContro* ring = noMultiFillContro.Get()) ring->ShowFillAnimation();

    NativePlantformCallHelper* bridge = screens::Bridge();
    const bool loaded = bridge && bridge->isRewardAdLoaded(PLACEMENT);
    screens::SetActive(noOfferLabel.Get(), !loaded);
    if (loaded) {
        PlayState* manager = PlayState::Live();
        const ELevelType kind = manager ? manager->currentLevelType : ELevelType::Normal;
        // normalMulti forces the boosted offer. Otherwise it is kept for the first revival on Boss
        // and Brask levels: a Boss level with revivalTime 0 gets it, with revivalTime 1 it gets
        // the plain offer.
        const bool boost = normalMulti || ((kind == ELevelType::Boss || kind == ELevelType::Brask) && revivalTime <= 0);
        screens::SetActive(againParent.Get(), boost);
        screens::SetActive(againNoMultiParent.Get(), !boost);
        if (boost) {
            screens::SetShake(shakeAnimator.Get(), true);
            if (kind != ELevelType::Normal) screens::PlaySound("laugh", 1.0f);
        } else {
            screens::SetShake(noMultiShakeAnimator.Get(), true);
        }
    } else {
        screens::SetActive(againParent.Get(), false);
        screens::SetActive(againNoMultiParent.Get(), false);
        // Starting at 4 is also past the 2-second mark, so the continue button appears on the next
        // Update.
        countDownTimer = 4.0f; // no offer to make: only the last second is left
        // Requested for a later showing; this one does not check again whether it has loaded.
        if (bridge) bridge->CallLoadRewardAd(PLACEMENT);
    }
    SetCountDownLabels(static_cast<int>(6.0f - countDownTimer));
    screens::LogEvent("will_revival_reward", screens::TrueFalse(loaded));
}

void DiePanelContro::Update() {
    if (!countDowning) return;
    countDownTimer += engine::Time::DeltaTime();
    // The cast cuts off the fraction: 0.3 seconds elapsed shows 5, 4.5 shows 1, and 5.1 shows 0 in
    // the frame that ends the countdown.
    SetCountDownLabels(static_cast<int>(6.0f - countDownTimer));
    if (countDownTimer >= 2.0f) screens::SetActive(continueBtn ? &continueBtn->GetGameObject() : nullptr, true);
    if (countDownTimer > 5.0f) {
        countDowning = false;
        screens::SetActive(againParent.Get(), false);
        countDownTimer = 0.0f;
        // Running out of time takes the same path as pressing the continue button.
        OnContinueClick();
    }
}

void DiePanelContro::SetCountDownLabels(int seconds) {
    const std::string text = std::to_string(seconds);
    if (engine::UILabel* l = countDownLabel.Get()) l->SetText(text);
    if (engine::UILabel* l = countDownNoMultiLabel.Get()) l->SetText(text);
}

void DiePanelContro::OnAgainBtnClick() {
    if (!shown_) return; // a press on a panel already sliding away
    // Registered before the show call, so that a result finds a request to redeem however soon it
    // arrives.
    revivalAd_.Ask();
    if (NativePlantformCallHelper* bridge = screens::Bridge()) bridge->CallShowRewardAd(PLACEMENT);
    screens::LogEvent("click_revival_rw_btn", "click");
    if (IsBossLevel(screens::FindBattle())) screens::LogEvent("click_boss_revival_rw_btn", "click");
}

// Grants the revival only after three checks: the message has content, it is for this placement,
// and an open request can be redeemed. The placement check comes before Redeem so that another
// placement's result leaves this request untouched.
void DiePanelContro::RevivalAdFinished(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("激励视屏关闭返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    if (!revivalAd_.Redeem()) {
        engine::Log::Info("revival panel: a finished ", PLACEMENT, " that no open offer asked for; nothing granted");
        return;
    }
    BattleManager* battle = screens::FindBattle();
    if (battle) battle->Revival();
    screens::LogEvent("revival_rw_finish", result.Placement());
    // IsBossLevel is false for a null battle, which is what allows the dereference below. The
    // count is read after Revival has run, so the event reports the value as it stands then.
    if (IsBossLevel(battle))
        if (NativePlantformCallHelper* bridge = screens::Bridge())
            bridge->LogEvent("boss_revival", EventProperties{{"revivalTime", std::to_string(battle->revivalTime)}});
    // Hides directly instead of calling OnContinueClick, which would also open the end screen.
    HidenDiePanel();
}

void DiePanelContro::RevivalAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("激励视屏关闭返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    // A closed advertisement ends its request: a finished message after it revives nothing.
    revivalAd_.Cancel();
    screens::SetActive(againParent.Get(), false);
    // An offer closed early leaves the panel saying so rather than empty.
    const engine::GameObject* plain = againNoMultiParent.Get();
    // With the boosted offer just hidden and the plain one inactive, the label appears. While the
    // plain offer is still active the label stays off, and on a panel already closed nothing is
    // shown.
    if (shown_ && !(plain && plain->IsActiveSelf())) screens::SetActive(noOfferLabel.Get(), true);
}

void DiePanelContro::OnContinueClick() {
    if (!shown_) return; // the countdown and a press may both end the panel in one frame
    // Hiding first clears shown_, so a second call, even one made during ShowOverPage, stops at
    // the check above.
    HidenDiePanel();
    if (BattleManager* battle = screens::FindBattle()) battle->ShowOverPage();
}

void DiePanelContro::HidenDiePanel() {
    countDownTimer = 0.0f;
    // Physics stepping is switched back on here so that it resumes whether the player revives or
    // gives up.
    engine::Physics2D::SetAutoSimulation(true);
    countDowning = false;
    shown_ = false;
    // From here on, a finished message finds no request and grants nothing.
    revivalAd_.Cancel();
    MoveOut();
}

void DiePanelContro::MoveIn() {
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    screens::SetShake(shakeAnimator.Get(), true);
}

void DiePanelContro::MoveOut() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

} // namespace game
