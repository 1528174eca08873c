/*
 * Pays out the coins earned while the game was closed, either once by Collect or doubled after a
 * rewarded advertisement. ShowPanel stores the amount, opens the offer and turns off the battle's
 * touch area; both paying paths end in HidenPanel, which undoes all of that. open_ makes sure one
 * showing pays once, doubleAd_ ties the doubled payment to a click on its button, and awaitedAd_
 * tells Update when an advertisement has come in.
 */
#include "game/ui/screens/OffLineCoinShowPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "game/SceneContract.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {

using engine::UIFind;

namespace {
// One placement for loading, showing and matching the host's answers, so messages about other
// rewards can be told apart.
constexpr const char* PLACEMENT = NativePlantformCallHelper::REWARD_OFFLINE_DOUBLE;
// Each look asks the host (and writes a log line), so not every frame.
} // namespace

void OffLineCoinShowPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    coinNumberLabel = UIFind::Get<engine::UILabel>(self, COIN_LABEL_PATH);
    collectBtn = UIFind::Get<engine::UIButton>(self, COLLECT_PATH);
    doubleWatchAdBtn = UIFind::Get<engine::UIButton>(self, DOUBLE_PATH);
    shakeAnim = UIFind::Get<engine::Animator>(self, DOUBLE_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
    if (engine::GameObject* input = engine::GameObject::FindWithTag(contract::TAG_INPUT))
        inputBoxCollider = input->GetComponent<engine::BoxCollider2D>();
    if (engine::UIButton* b = collectBtn.Get()) b->onClick.Subscribe(this, [this] { OnCollectClick(); });
    if (engine::UIButton* b = doubleWatchAdBtn.Get()) b->onClick.Subscribe(this, [this] { OnDoubleWatchClick(); });
}

void OffLineCoinShowPanel::Start() {
    // A second subscription would run each handler twice per message. Without a bridge the flag
    // stays false and nothing is hooked.
    if (subscribed_) return;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge) return;
    subscribed_ = true;
    bridge->mRewardAdFinishEvent.Add(this, [this](const std::string& msg) { DoubleAdFinished(msg); });
    bridge->mRewardAdCloseEvent.Add(this, [this](const std::string& msg) { DoubleAdClosed(msg); });
}

// Opens the panel for coinNumber coins. The amount is kept in mCoinNumber, which both payments
// read, and a request left from an earlier showing is cancelled.
void OffLineCoinShowPanel::ShowPanel(int coinNumber) {
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    open_ = true;
    doubleAd_.Cancel();
    mCoinNumber = coinNumber;
    SetInputArea(false);
    if (engine::UILabel* label = coinNumberLabel.Get()) label->SetText(PlayerEconomy::GetNumberToString(coinNumber));
    // The panel opens in the game's first frame, before any network has had time to fill
    // a request, and nothing asked for this one before: ask now and offer it once it is in.
    const bool loaded = awaitedAd_.Open(PLACEMENT);
    ShowDoubleOffer(loaded);
    screens::LogEvent("will_offline_reward", screens::TrueFalse(loaded));
}

void OffLineCoinShowPanel::Update() {
    // open_ is tested first, so a closed panel does not go on asking for the advertisement.
    if (open_ && awaitedAd_.Arrived()) ShowDoubleOffer(true);
}

void OffLineCoinShowPanel::ShowDoubleOffer(bool on) {
    screens::SetActive(doubleWatchAdBtn ? &doubleWatchAdBtn->GetGameObject() : nullptr, on);
    // The animator sits on the button's own object, so the shake is asked for after that object
    // has been activated.
    if (on) screens::SetShake(shakeAnim.Get(), true);
}

void OffLineCoinShowPanel::OnCollectClick() {
    // The panel pays once: a second press while it slides away finds nothing on offer.
    if (!open_) return;
    screens::PlaySound("reward_coin", 1.0f);
    if (PlayerEconomy* economy = PlayerEconomy::Live()) economy->AddCoin(mCoinNumber);
    // Within this panel the time is saved together with a payment, here and in DoubleAdFinished,
    // and not when the panel opens.
    if (OfflineClock* clock = OfflineClock::Live()) clock->SaveTime();
    HidenPanel();
}

// Checks again that the advertisement is loaded, since the button may have been up for a while. If
// it is not, a new one is requested, no reward request is opened, and the panel stays open so
// Collect still works.
void OffLineCoinShowPanel::OnDoubleWatchClick() {
    if (!open_) return;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge) return;
    if (!bridge->isRewardAdLoaded(PLACEMENT)) {
        bridge->CallLoadRewardAd(PLACEMENT);
        return;
    }
    doubleAd_.Ask();
    bridge->CallShowRewardAd(PLACEMENT);
    screens::LogEvent("click_offline_rw_btn", "click");
}

void OffLineCoinShowPanel::DoubleAdFinished(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("激励视屏关闭返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    // A panel already closed by Collect stops at the first test, so the same coins are not paid a
    // second time by a late message.
    if (!open_ || !doubleAd_.Redeem()) {
        engine::Log::Info("offline panel: a finished ", PLACEMENT, " that no open offer asked for; nothing granted");
        return;
    }
    // The doubled sum replaces the plain one: with 150 on offer, Collect pays 150 and this path
    // pays 300 in all. It has to run before HidenPanel, which sets mCoinNumber to 0.
    if (PlayerEconomy* economy = PlayerEconomy::Live()) economy->AddCoin(2 * mCoinNumber);
    if (OfflineClock* clock = OfflineClock::Live()) clock->SaveTime();
    screens::LogEvent("offline_rw_finish", result.Placement());
    HidenPanel();
    screens::PlaySound("reward_coin", 1.0f);
}

// Withdraws the double offer but leaves the panel's open state and amount alone, so after an
// unfinished advertisement the plain amount can still be collected.
void OffLineCoinShowPanel::DoubleAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("离线双倍金币激励视屏关闭返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    // A closed advertisement ends its request: a finished message after it doubles nothing.
    doubleAd_.Cancel();
    awaitedAd_.Stop(); // the player has seen the offer and let it go
    ShowDoubleOffer(false);
}

// Closes the panel without paying: whoever calls it must have added the coins first, because the
// amount is dropped here. Clearing open_ turns away later presses, and the touch area comes back
// on so the battle can be played.
void OffLineCoinShowPanel::HidenPanel() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
    if (ScreenBurst* fx = gainCoinParticle.Get()) fx->ShowEffect();
    mCoinNumber = 0;
    open_ = false;
    awaitedAd_.Stop();
    doubleAd_.Cancel();
    SetInputArea(true);
}

void OffLineCoinShowPanel::SetInputArea(bool on) {
    // Awake may have run before the touch object could be found, so the lookup is repeated here
    // until it succeeds. If there is still none, the call does nothing.
    if (!inputBoxCollider) {
        if (engine::GameObject* input = engine::GameObject::FindWithTag(contract::TAG_INPUT))
            inputBoxCollider = input->GetComponent<engine::BoxCollider2D>();
    }
    if (engine::BoxCollider2D* box = inputBoxCollider.Get()) box->SetEnabled(on);
}

} // namespace game
