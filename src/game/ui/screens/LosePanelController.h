#pragma once
// The lose panel: score, best score, how much of the level was broken, a coin bonus for
// watching an advertisement, and the continue button that reloads the game scene.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/platform/PendingReward.h"
#include "game/ui/screens/AwaitedRewardAd.h"

namespace engine { class Animator; class GameObject; class TweenPosition; class UIButton; class UILabel; class UILocalize; class UIWidget; }

namespace game {

class ScreenBurst;
class SliderExpContro;

class LosePanelController : public engine::Cloneable<LosePanelController, engine::Behaviour> {
public:
    static constexpr const char* SCORE_PATH = "Label-Score";
    static constexpr const char* BEST_SCORE_PATH = "Label-BestScore";
    static constexpr const char* EXP_PATH = "Progress-Exp";
    static constexpr const char* COMPLETE_PATH = "Label-CompletePercent";
    static constexpr const char* GAIN_COIN_PATH = "Button-GainCoin";
    static constexpr const char* BOUNS_PATH = "Label-Bouns";
    static constexpr const char* BACK_BOTTOM_PATH = "Sprite-BackBottom";
    static constexpr const char* CONTINUE_PATH = "Button-Continue";
    static constexpr const char* CARD_PATH = "Sprite-Card";
    /// How far the card's foot and Continue rise while the bonus is not on the panel.
    static constexpr float BONUS_SPACE = 250.0f;
    /// The bonus when the level has no ad coin value, and the least it ever is.
    static constexpr int FALLBACK_BONUS = 36;

    engine::Ref<ScreenBurst> colorTailController; ///< played when the panel opens
    engine::Ref<ScreenBurst> gainCoinParticle;    ///< played when the bonus is paid

    void ShowPanel();
    void UpdateLosePanel(int currentScore, int bestScore, int currentLevel, float sliderValue);
    void OnContinue();
    void WatchAdClick();
    void WatchAdGainCoinFinished(const std::string& msg);
    void RevivalAdClosed(const std::string& msg);
    void ShowContinueBtn();
    void HidenContinueBtn();
    void MoveIn();
    void MoveOut();
    void HidenPanel();
    /// 2 × the level's ad coin value, never less than 36.
    int Bonus() const;

    void Awake() override;
    void Start() override;
    /// While the panel is up without its bonus ad, looks again now and then whether it came in.
    void Update() override;
    const engine::MessageMap& Messages() const override;

private:
    void ShowBonus(bool on);

    engine::Ref<engine::UILabel> currentScoreText, gainCoinLabel;
    engine::Ref<engine::UILocalize> bestScoreText, completeText;
    engine::Ref<SliderExpContro> expSlider;
    engine::Ref<engine::UIButton> watchAdBtn, continueBtn;
    engine::Ref<engine::GameObject> bounsLabel, bottmBackSprite;
    engine::Ref<engine::UIWidget> card_;
    float cardHeight_ = 0.0f, cardTop_ = 0.0f, continueY_ = 0.0f; // as built, with the bonus
    engine::Ref<engine::Animator> shakeAnimator;
    engine::Ref<engine::TweenPosition> moveTween;
    PendingReward coinAd_;
    bool shown_ = false;
    AwaitedRewardAd awaitedAd_;
    bool leaving_ = false;
    bool subscribed_ = false;
};

} // namespace game
