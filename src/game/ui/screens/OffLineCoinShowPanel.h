#pragma once
// The welcome-back panel: the coins earned while the game was closed, a button to collect
// them and one to double them by watching a rewarded advertisement. While it is open the
// battle's touch area is off, so presses do not reach the game behind it.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/platform/PendingReward.h"
#include "game/ui/screens/AwaitedRewardAd.h"

namespace engine { class Animator; class BoxCollider2D; class TweenPosition; class UIButton; class UILabel; }

namespace game {

class ScreenBurst;

class OffLineCoinShowPanel : public engine::Cloneable<OffLineCoinShowPanel, engine::Behaviour> {
public:
    static constexpr const char* COIN_LABEL_PATH = "Sprite-OffLineCoinBg/Label-OffLineCoin";
    static constexpr const char* COLLECT_PATH = "Sprite-OffLineCoinBg/Button-Collection";
    static constexpr const char* DOUBLE_PATH = "Sprite-OffLineCoinBg/Button-Double";

    engine::Ref<ScreenBurst> gainCoinParticle; ///< played when the panel closes
    int mCoinNumber = 0;                              ///< coins on offer; 0 while closed

    void ShowPanel(int coinNumber);
    void HidenPanel();
    void OnCollectClick();
    void OnDoubleWatchClick();
    void DoubleAdFinished(const std::string& msg);
    void DoubleAdClosed(const std::string& msg);
    /// True from ShowPanel until the coins are paid.
    bool IsOpen() const { return open_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetInputArea(bool on);
    void ShowDoubleOffer(bool on);

    engine::Ref<engine::UILabel> coinNumberLabel;
    engine::Ref<engine::UIButton> collectBtn, doubleWatchAdBtn;
    engine::Ref<engine::BoxCollider2D> inputBoxCollider;
    engine::Ref<engine::Animator> shakeAnim;
    engine::Ref<engine::TweenPosition> moveTween;
    PendingReward doubleAd_;
    bool open_ = false;
    AwaitedRewardAd awaitedAd_;
    bool subscribed_ = false;
};

} // namespace game
