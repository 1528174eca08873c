#include "game/ui/screens/MainRunPanelUIController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"

namespace game {

void MainRunPanelUIController::Awake() { moveTween = GetGameObject().GetComponent<engine::TweenPosition>(); }

// The battle asks every frame of its wait; a tween already heading the asked way goes on.
void MainRunPanelUIController::MoveIn() {
    engine::TweenPosition* tween = moveTween.Get();
    // A tween running in reverse at factor 0.4 passes this test and turns round; at factor 1 there
    // is nothing left to play.
    if (tween && !(tween->IsEnabled() && tween->Direction() > 0.0f) && tween->Factor() < 1.0f) tween->PlayForward();
}

void MainRunPanelUIController::MoveOut() {
    engine::TweenPosition* tween = moveTween.Get();
    if (tween && !(tween->IsEnabled() && tween->Direction() < 0.0f) && tween->Factor() > 0.0f) tween->PlayReverse();
}

} // namespace game
