#pragma once
// The revival panel: a five-second countdown during which the player may watch a rewarded
// advertisement to play on. Two offers share the panel: "Again-Reward" also boosts the
// fire rate, "Again-RewardNoMulti" only revives. Without a loaded advertisement neither
// shows and only the last second of the countdown remains.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/platform/PendingReward.h"

namespace engine { class Animator; class GameObject; class TweenPosition; class UIButton; class UILabel; }

namespace game {

class BattleManager;
class FillContro;

class DiePanelContro : public engine::Cloneable<DiePanelContro, engine::Behaviour> {
public:
    static constexpr const char* AGAIN_REWARD_PATH = "Again-Reward";
    static constexpr const char* AGAIN_NO_MULTI_PATH = "Again-RewardNoMulti";
    static constexpr const char* AGAIN_BUTTON_PATH = "Button-Again";
    static constexpr const char* CONTINUE_BUTTON_PATH = "Button-Continue";
    static constexpr const char* COUNTDOWN_RING_PATH = "Sprite-LockCountDown";
    static constexpr const char* COUNTDOWN_LABEL_PATH = "Sprite-LockCountDown/Label-CountDown";
    /// Shown instead of the offers when no advertisement is available.
    static constexpr const char* NO_OFFER_PATH = "Label-NoOffer";

    float countDownTimer = 0.0f; ///< seconds of countdown elapsed
    bool countDowning = false;   ///< true while the countdown runs

    void ShowDiePanel(int revivalTime, bool normalMulti);
    void HidenDiePanel();
    void MoveIn();
    void MoveOut();
    void OnAgainBtnClick();
    void OnContinueClick();
    void RevivalAdFinished(const std::string& msg);
    void RevivalAdClosed(const std::string& msg);

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MessageMap& Messages() const override;

private:
    void SetCountDownLabels(int seconds);

    engine::Ref<engine::GameObject> againParent, againNoMultiParent, noOfferLabel;
    engine::Ref<engine::UIButton> againBtn, againNoMultiBtn, continueBtn;
    engine::Ref<engine::UILabel> countDownLabel, countDownNoMultiLabel;
    engine::Ref<engine::Animator> shakeAnimator, noMultiShakeAnimator;
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<FillContro> fillContro, noMultiFillContro;
    PendingReward revivalAd_;
    bool shown_ = false;
    bool subscribed_ = false;
};

} // namespace game
