/*
 * Passes battle values on to the header's child widgets and turns a press on the pause button into
 * a paused battle. Awake finds the widgets and subscribes the button; Start then looks up the
 * battle and plays the slide tween in reverse, so the header waits for ShowPanel. Every widget is
 * checked before use, so a missing one merely drops its update.
 */
#include "game/ui/screens/BattleUpperUIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "game/battle/BattleManager.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"
#include "game/ui/screens/PausePanelContro.h"
#include "game/ui/screens/ScoreContro.h"
#include "game/ui/screens/ScreenCalls.h"
#include "game/ui/screens/SliderExpContro.h"

namespace game {

using engine::UIFind;

void BattleUpperUIController::Awake() {
    engine::GameObject& self = GetGameObject();
    moveTween = self.GetComponent<engine::TweenPosition>();
    scoreContro = UIFind::Get<ScoreContro>(self, SCORE_PATH);
    expContro = UIFind::Get<SliderExpContro>(self, EXP_PATH);
    pauseBtn = UIFind::Get<engine::UIButton>(self, PAUSE_PATH);
    if (engine::UIButton* b = pauseBtn.Get()) b->onClick.Subscribe(this, [this] { PauseClick(); });
}

void BattleUpperUIController::Start() {
    battleManager = screens::FindBattle();
    HidenUpperUI();
}

void BattleUpperUIController::ShowPanel() {
    if (engine::TweenPosition* tween = moveTween.Get()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    PlayState* play = PlayState::Live();
    // Boss levels hide the strip's elements; without a live PlayState the level counts as not boss
    // and they are shown.
    const bool boss = play && play->currentLevelType == ELevelType::Boss;
    if (SliderExpContro* strip = expContro.Get()) boss ? strip->HidenAllElemes() : strip->ShowAllElemes();
}

void BattleUpperUIController::HidenUpperUI() {
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

void BattleUpperUIController::UpdateScore(int score) {
    if (ScoreContro* label = scoreContro.Get()) label->UpdateScore(score);
}

void BattleUpperUIController::UpdateExpSlider(float value) {
    if (SliderExpContro* strip = expContro.Get()) strip->UpdateSlider(value);
}

void BattleUpperUIController::SetLvIndex(int currentLv) {
    if (SliderExpContro* strip = expContro.Get()) strip->SetLevelCellData(currentLv);
}

void BattleUpperUIController::PauseClick() {
    // Start may have run before a battle could be found, so the lookup is repeated here.
    if (!battleManager) battleManager = screens::FindBattle();
    BattleManager* battle = battleManager.Get();
    // Going on here would store GamePause as the state to resume to.
    if (battle && battle->GameState() == EGameState::GamePause) return; // already paused
    if (OfflineClock* clock = OfflineClock::Live()) clock->PauseGame();
    PausePanelContro* pause = pausePanelContro.Get();
    // Must be read before the state changes below, or the panel would resume into GamePause.
    // Without a battle it falls back to GameBattle.
    if (pause) pause->resumeState = battle ? battle->GameState() : EGameState::GameBattle;
    if (battle) battle->SetGameState(EGameState::GamePause); // also zeroes the spawn timer and the frame counter
    if (pause) pause->ShowPanel();
}

} // namespace game
