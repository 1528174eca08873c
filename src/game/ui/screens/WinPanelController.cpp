/*
 * Runs the win panel from opening to closing. Awake collects the parts by path, ShowPanel fills in
 * the score, slides the panel in and reports the win, UpdatePanel sets the level, and HidenPanel
 * plays the slide backwards. A part that was not found is skipped.
 */
#include "game/ui/screens/WinPanelController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/ui/screens/ScreenBurst.h"
#include "game/progress/PlayState.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SliderExpContro.h"

namespace game {

using engine::UIFind;

void WinPanelController::Awake() {
    engine::GameObject& self = GetGameObject();
    lvInfoLabel = UIFind::Object(self, LEVEL_INFO_PATH);
    bossLvInfoLabel = UIFind::Object(self, BOSS_LEVEL_INFO_PATH);
    scoreLabel = UIFind::Get<engine::UILabel>(self, SCORE_PATH);
    // This is the same object as lvInfoLabel: that reference switches the line on or off, this one
    // sets its number.
    lvInfoParams = UIFind::Get<engine::UILocalize>(self, LEVEL_INFO_PATH);
    expContro = UIFind::Get<SliderExpContro>(self, EXP_PATH);
    moveTween = self.GetComponent<engine::TweenPosition>();
}

void WinPanelController::ShowPanel(int score, int revivalTime) {
    if (ScreenBurst* fx = fireworkPaticle.Get()) fx->ShowEffect();
    if (engine::UILabel* label = scoreLabel.Get()) label->SetText(std::to_string(score));
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    // This runs on every call, so ShowPanel must be called once for each win.
    if (PlayerEconomy* economy = PlayerEconomy::Live()) economy->AddTotalLevel();
    PlayState* play = PlayState::Live();
    screens::LogEvent("game_win", "Win");
    NativePlantformCallHelper* bridge = screens::Bridge();
    if (bridge) {
        bridge->CallLoadRewardAd(NativePlantformCallHelper::REWARD_REVIVAL);
        bridge->CallLoadInstatialAd(NativePlantformCallHelper::INSTITIAL_WIN);
    }
    // This hides the level cells and the boss mark; the bar and its percentage stay.
    if (SliderExpContro* strip = expContro.Get()) strip->HidenAllElemes();
    // Without a live play state the level counts as a normal one, so one line is always chosen.
    const bool boss = play && play->currentLevelType == ELevelType::Boss;
    screens::SetActive(bossLvInfoLabel.Get(), boss);
    screens::SetActive(lvInfoLabel.Get(), !boss);
    if (boss && bridge) bridge->LogEvent("boss_revival", EventProperties{{"revivalTime", std::to_string(revivalTime)}});
}

void WinPanelController::UpdatePanel(int currentLevel) {
    // Level 7, for example, gives cells 6 to 9 with the second one as current (7 mod 5 = 2).
    if (SliderExpContro* strip = expContro.Get()) strip->SetLevelCellData(currentLevel);
    if (engine::UILocalize* text = lvInfoParams.Get()) text->SetParameter("level", std::to_string(currentLevel));
}

void WinPanelController::HidenPanel() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

} // namespace game
