/*
 * Runs the screen shown after a lost level: scores, a coin bonus for a rewarded advertisement, and
 * Continue, which loads the game scene again. Awake finds the widgets and records the card's built
 * layout, Start hooks the host's two advertisement events, and ShowPanel relies on Awake having
 * run. The bonus is paid in two steps: WatchAdClick opens a request in coinAd_ and
 * WatchAdGainCoinFinished redeems it, while closing the advertisement or the panel cancels it.
 * Separately, awaitedAd_ tracks whether there is an advertisement to offer, and shown_ gates both
 * that polling and the click.
 */
#include "game/ui/screens/LosePanelController.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIWidget.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/platform/HostResultText.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SliderExpContro.h"

namespace game {

using engine::UIFind;

namespace {
// The same placement is waited for, shown and matched against the host's messages, so an offer and
// its answer cannot drift apart.
constexpr const char* PLACEMENT = NativePlantformCallHelper::REWARD_LOSE_COIN;
// Seconds between the panel opening and Continue appearing.
constexpr float CONTINUE_DELAY = 2.0f;
} // namespace

// Built on the first call and shared by all panels. ShowPanel's delayed Invoke goes by name, so
// its key must stay the constant used here.
const engine::MessageMap& LosePanelController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::SHOW_CONTINUE_BTN, engine::Op(&LosePanelController::ShowContinueBtn)},
        {"HidenContinueBtn", engine::Op(&LosePanelController::HidenContinueBtn)},
    });
    return map;
}

void LosePanelController::Awake() {
    engine::GameObject& self = GetGameObject();
    currentScoreText = UIFind::Get<engine::UILabel>(self, SCORE_PATH);
    bestScoreText = UIFind::Get<engine::UILocalize>(self, BEST_SCORE_PATH);
    expSlider = UIFind::Get<SliderExpContro>(self, EXP_PATH);
    completeText = UIFind::Get<engine::UILocalize>(self, COMPLETE_PATH);
    watchAdBtn = UIFind::Get<engine::UIButton>(self, GAIN_COIN_PATH);
    // The amount's label hangs under the button, so it is searched for from the button's object
    // and not by a path of its own.
    if (engine::GameObject* gain = UIFind::Object(self, GAIN_COIN_PATH))
        gainCoinLabel = gain->GetComponentInChildren<engine::UILabel>(true);
    bounsLabel = UIFind::Object(self, BOUNS_PATH);
    bottmBackSprite = UIFind::Object(self, BACK_BOTTOM_PATH);
    continueBtn = UIFind::Get<engine::UIButton>(self, CONTINUE_PATH);
    card_ = UIFind::Get<engine::UIWidget>(self, CARD_PATH);
    if (const engine::UIWidget* card = card_.Get()) {
        // ShowBonus computes from these built values and not from the current ones, so they must
        // be read before its first call changes the card. The top edge is the centre plus half the
        // height: centre 0 and height 600 give 300.
        cardHeight_ = card->height;
        cardTop_ = card->GetTransform().LocalPosition().y + card->height * 0.5f;
    }
    if (const engine::UIButton* b = continueBtn.Get()) continueY_ = b->GetTransform().LocalPosition().y;
    shakeAnimator = UIFind::Get<engine::Animator>(self, GAIN_COIN_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
    if (engine::UIButton* b = continueBtn.Get()) b->onClick.Subscribe(this, [this] { OnContinue(); });
    if (engine::UIButton* b = watchAdBtn.Get()) b->onClick.Subscribe(this, [this] { WatchAdClick(); });
}

void LosePanelController::Start() {
    screens::SetShake(shakeAnimator.Get(), true);
    // Guards against hooking the events twice, which would run each handler twice per message.
    // With no bridge the flag stays false, so a later call could still subscribe.
    if (subscribed_) return;
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (!bridge) return;
    subscribed_ = true;
    bridge->mRewardAdFinishEvent.Add(this, [this](const std::string& msg) { WatchAdGainCoinFinished(msg); });
    bridge->mRewardAdCloseEvent.Add(this, [this](const std::string& msg) { RevivalAdClosed(msg); });
}

// Doubles the level's coin value and clamps it: 10 gives 20, raised to 36, while 50 gives 100.
// With no battle the value counts as 0 and the result is 36. The product is computed in long long
// and capped at the largest int, so the cast cannot overflow.
int LosePanelController::Bonus() const {
    BattleManager* battle = screens::FindBattle();
    // The fallback is what failing at once earns, so a level that got further never pays
    // less (a few coins over most of a level are worth only a few coins scaled up).
    const long long bonus = 2LL * (battle ? battle->GetWatchAdGainCoin() : 0);
    return static_cast<int>(std::clamp<long long>(bonus, FALLBACK_BONUS, std::numeric_limits<int>::max()));
}

void LosePanelController::ShowPanel() {
    shown_ = true;
    // Drops a request left from an earlier showing, so its late answer cannot pay on this one.
    coinAd_.Cancel();
    MoveIn();
    PlayState* play = PlayState::Live();
    if (play && play->currentLevelType == ELevelType::Boss) screens::PlaySound("laugh", 1.0f);
    // Counts a level at each call, so ShowPanel belongs to one loss and is no way to refresh the
    // panel.
    if (PlayerEconomy* economy = PlayerEconomy::Live()) economy->AddTotalLevel();
    if (ScreenBurst* fx = colorTailController.Get()) fx->ShowEffect();
    if (engine::UILabel* label = gainCoinLabel.Get()) label->SetText(PlayerEconomy::GetNumberToString(Bonus()));

    NativePlantformCallHelper* bridge = screens::Bridge();
    BattleManager* battle = screens::FindBattle();
    if (bridge && battle) {
        bridge->LogEvent("game_over", EventProperties{{"revivalTime", std::to_string(battle->revivalTime)},
                                                      {"dieScore", std::to_string(battle->score)},
                                                      {"levelCoin", std::to_string(battle->lvCoin)}});
        if (battle->currentLevelModel && battle->currentLevelModel->LevelType() == ELevelType::Boss)
            bridge->LogEvent("boss_lose", "bose_lose");
    }
    // Tells whether an advertisement is ready now. If not, the panel opens in its short form and
    // Update brings the bonus in later.
    const bool loaded = awaitedAd_.Open(PLACEMENT);
    ShowBonus(loaded);
    // An advertisement that arrives while the player still reads the panel is offered then.
    screens::LogEvent("will_losecoin_reward", screens::TrueFalse(loaded));
    HidenContinueBtn();
    // A timer still pending from an earlier showing would bring Continue in before this showing's
    // two seconds are up.
    CancelInvoke(msg::SHOW_CONTINUE_BTN);
    Invoke(msg::SHOW_CONTINUE_BTN, CONTINUE_DELAY);
}

void LosePanelController::Update() {
    // shown_ is tested first, so a hidden panel does not poll at all.
    if (shown_ && awaitedAd_.Arrived()) ShowBonus(true);
}

// Expects bestScore as it was before this run. A score of 120 against 100 is saved and shown as
// the new best; an equal score saves nothing.
void LosePanelController::UpdateLosePanel(int currentScore, int bestScore, int /*currentLevel*/, float sliderValue) {
    int best = bestScore;
    if (currentScore > bestScore) {
        if (PlayerSave* save = PlayerSave::Live()) save->SetBestScore(currentScore);
        best = currentScore;
    }
    if (engine::UILabel* label = currentScoreText.Get()) label->SetText(std::to_string(currentScore));
    if (SliderExpContro* strip = expSlider.Get()) {
        strip->UpdateSlider(sliderValue);
        strip->HidenAllElemes();
    }
    // The cast cuts off the fraction, so 0.999 shows as 99 and 100 appears when the level is fully
    // broken.
    if (engine::UILocalize* text = completeText.Get())
        text->SetParameter("progress", std::to_string(static_cast<int>(sliderValue * 100.0f)));
    if (engine::UILocalize* text = bestScoreText.Get()) text->SetParameter("score", std::to_string(best));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(sliderValue));
    screens::LogEvent("lose_percent", buffer);
}

void LosePanelController::WatchAdClick() {
    if (!shown_) return;
    // The request is opened before the host is called, so an answer that comes back during the
    // call already finds it.
    coinAd_.Ask();
    if (NativePlantformCallHelper* bridge = screens::Bridge()) bridge->CallShowRewardAd(PLACEMENT);
    screens::LogEvent("click_losecoin_rw_btn", "click");
}

// Pays the bonus if the message names this placement and an open request can be redeemed. Other
// panels listen to the same event, so a message for another placement is dropped silently.
void LosePanelController::WatchAdGainCoinFinished(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("激励视屏看完返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    // This is what ties one payment to one click: ShowPanel, HidenPanel and a closed advertisement
    // cancel the request, and a message arriving after that ends here.
    if (!coinAd_.Redeem()) {
        engine::Log::Info("lose panel: a finished ", PLACEMENT, " that no open offer asked for; nothing granted");
        return;
    }
    // Bonus is worked out again at payment, from the battle as it stands now, and not read back
    // from the label.
    if (PlayerEconomy* economy = PlayerEconomy::Live()) economy->AddCoin(Bonus());
    ShowBonus(false);
    if (ScreenBurst* fx = gainCoinParticle.Get()) fx->ShowEffect();
    screens::PlaySound("reward_coin", 1.0f);
    screens::LogEvent("losecoin_rw_finish", result.Placement());
}

// Despite its name this handles the close of the coin advertisement: the placement test lets
// nothing else through.
void LosePanelController::RevivalAdClosed(const std::string& msg) {
    const HostResultText result(msg);
    if (result.Empty()) {
        engine::Log::Debug("激励视屏关闭返回值为空");
        return;
    }
    if (!result.IsFor(PLACEMENT)) return;
    // A closed advertisement ends its request: a finished message after it pays nothing.
    coinAd_.Cancel();
    ShowBonus(false);
}

// Switches between the two layouts of the card. Positions come from the values stored in Awake, so
// repeated calls with the same argument do not add up.
void LosePanelController::ShowBonus(bool on) {
    screens::SetActive(watchAdBtn ? &watchAdBtn->GetGameObject() : nullptr, on);
    screens::SetActive(bottmBackSprite.Get(), on);
    screens::SetActive(bounsLabel.Get(), on);
    // Without the bonus its box would leave a hole in the card: Continue moves up into its
    // place and the card ends under it, its title where it was.
    const float rise = on ? 0.0f : BONUS_SPACE;
    if (engine::UIWidget* card = card_.Get()) {
        const float height = cardHeight_ - rise;
        card->height = height;
        engine::Vec3 at = card->GetTransform().LocalPosition();
        // Keeps the top edge fixed while the height changes: with top 300 and height 600, losing
        // 250 leaves 350, and the centre moves from 0 to 125.
        at.y = cardTop_ - height * 0.5f;
        card->GetTransform().SetLocalPosition(at);
    }
    if (engine::UIButton* b = continueBtn.Get()) {
        engine::Vec3 at = b->GetTransform().LocalPosition();
        at.y = continueY_ + rise;
        b->GetTransform().SetLocalPosition(at);
    }
}

void LosePanelController::OnContinue() {
    // The scene load happens at the end of the frame: a second press before it must not
    // show a second interstitial or load twice.
    if (leaving_) return;
    // Nothing in this class clears the flag again, so one panel object leaves once.
    leaving_ = true;
    NativePlantformCallHelper* bridge = screens::Bridge();
    const bool loaded = bridge && bridge->isInstatialAdLoaded(NativePlantformCallHelper::INSTITIAL_REVIVAL);
    OfflineClock* clock = OfflineClock::Live();
    // The clock decides whether an interstitial may be shown at this point. If it refuses, or
    // there is no clock, one is requested from the host instead, and the scene load below follows
    // either way.
    if (clock && clock->CanShowInstitialAd()) {
        screens::LogEvent("will_lose_sti", screens::TrueFalse(loaded));
        if (loaded && bridge) bridge->CallShowInstatialAd(NativePlantformCallHelper::INSTITIAL_REVIVAL);
    } else if (bridge) {
        bridge->CallLoadInstatialAd(NativePlantformCallHelper::INSTITIAL_REVIVAL);
    }
    // Main02 reloads itself; from any other scene the load goes to SCENE_MAIN03_AI.
    const bool main02 = engine::SceneManager::GetActiveScene().Name() == contract::SCENE_MAIN02;
    engine::SceneManager::LoadScene(main02 ? contract::SCENE_MAIN02 : contract::SCENE_MAIN03_AI);
}

void LosePanelController::ShowContinueBtn() { screens::SetActive(continueBtn ? &continueBtn->GetGameObject() : nullptr, true); }

// Reached from ShowPanel and also by message name. It does not stop a pending timer, so ShowPanel
// cancels that itself.
void LosePanelController::HidenContinueBtn() { screens::SetActive(continueBtn ? &continueBtn->GetGameObject() : nullptr, false); }

void LosePanelController::MoveIn() {
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

void LosePanelController::MoveOut() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

// Clears shown_ and both advertisement states before sliding out, so neither a late arrival nor a
// late finished message acts on a panel that is leaving.
void LosePanelController::HidenPanel() {
    shown_ = false;
    awaitedAd_.Stop();
    coinAd_.Cancel();
    MoveOut();
}

} // namespace game
