#include "game/ui/screens/OffLineCoinShowPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/progress/GamePoorManager.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {

using engine::UIFind;

namespace {
constexpr const char* PLACEMENT = NativePlantformCallHelper::REWARD_OFFLINE_DOUBLE;
} // namespace

const engine::MessageMap& OffLineCoinShowPanel::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::SHOW_PANEL, engine::Op(&OffLineCoinShowPanel::ShowPanel)},
        {msg::HIDEN_PANEL, engine::Op(&OffLineCoinShowPanel::HidenPanel)},
    });
    return map;
}

void OffLineCoinShowPanel::Awake() {
    engine::GameObject& self = GetGameObject();
    coinNumberLabel = UIFind::Get<engine::UILabel>(self, COIN_LABEL_PATH);
    collectBtn = UIFind::Get<engine::UIButton>(self, COLLECT_PATH);
    doubleWatchAdBtn = UIFind::Get<engine::UIButton>(self, DOUBLE_PATH);
    shakeAnim = UIFind::Get<engine::Animator>(self, DOUBLE_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
    if (engine::GameObject* input = engine::GameObject::FindWithTag(contract::TAG_INPUT))
        inputBoxCollider = input->GetComponent<engine::BoxCollider2D>();
    const engine::Ref<OffLineCoinShowPanel> me(this);
    if (engine::UIButton* b = collectBtn.Get()) b->onClick.Add([me] { if (auto* p = me.Get()) p->OnCollectClick(); });
    if (engine::UIButton* b = doubleWatchAdBtn.Get()) b->onClick.Add([me] { if (auto* p = me.Get()) p->OnDoubleWatchClick(); });
}

void OffLineCoinShowPanel::Start() {
    if (subscribed_) return;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge) return;
    subscribed_ = true;
    bridge->mRewardAdFinishEvent.Add(this, [this](const std::string& msg) { DoubleAdFinished(msg); });
    bridge->mRewardAdCloseEvent.Add(this, [this](const std::string& msg) { DoubleAdClosed(msg); });
}

void OffLineCoinShowPanel::ShowPanel(int coinNumber) {
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    open_ = true;
    doubleAd_.Cancel();
    mCoinNumber = coinNumber;
    SetInputArea(false);
    if (engine::UILabel* label = coinNumberLabel.Get()) label->SetText(GamePoorManager::GetNumberToString(coinNumber));
    NativePlantformCallHelper* bridge = screens::Bridge();
    const bool loaded = bridge && bridge->isRewardAdLoaded(PLACEMENT);
    screens::SetActive(doubleWatchAdBtn ? &doubleWatchAdBtn->GetGameObject() : nullptr, loaded);
    if (loaded) screens::SetShake(shakeAnim.Get(), true);
    screens::LogEvent("will_offline_reward", screens::TrueFalse(loaded));
}

void OffLineCoinShowPanel::OnCollectClick() {
    // The panel pays once: a second press while it slides away finds nothing on offer.
    if (!open_) return;
    screens::PlaySound("reward_coin", 1.0f);
    if (GamePoorManager* manager = screens::Manager()) {
        manager->AddCoin(mCoinNumber);
        manager->SaveTime();
    }
    HidenPanel();
}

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
    if (!open_ || !doubleAd_.Redeem()) {
        engine::Log::Info("offline panel: a finished ", PLACEMENT, " that no open offer asked for; nothing granted");
        return;
    }
    if (GamePoorManager* manager = screens::Manager()) {
        manager->AddCoin(2 * mCoinNumber);
        manager->SaveTime();
    }
    screens::LogEvent("offline_rw_finish", result.Placement());
    HidenPanel();
    screens::PlaySound("reward_coin", 1.0f);
}

void OffLineCoinShowPanel::DoubleAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("离线双倍金币激励视屏关闭返回值为空");
        return;
    }
    if (result.IsFor(PLACEMENT)) screens::SetActive(doubleWatchAdBtn ? &doubleWatchAdBtn->GetGameObject() : nullptr, false);
}

void OffLineCoinShowPanel::HidenPanel() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
    if (ScreenBurst* fx = gainCoinParticle.Get()) fx->ShowEffect();
    mCoinNumber = 0;
    open_ = false;
    doubleAd_.Cancel();
    SetInputArea(true);
}

void OffLineCoinShowPanel::SetInputArea(bool on) {
    if (!inputBoxCollider) {
        if (engine::GameObject* input = engine::GameObject::FindWithTag(contract::TAG_INPUT))
            inputBoxCollider = input->GetComponent<engine::BoxCollider2D>();
    }
    if (engine::BoxCollider2D* box = inputBoxCollider.Get()) box->SetEnabled(on);
}

} // namespace game
