/*
 * Shows the player's coins and slides the counter in and out according to the battle's state.
 * Update copies the live count into the label every frame, steps the pop and, in states not listed
 * in its switch, counts idle frames towards MoveOut. UpdateCoin is the outside trigger: it starts
 * a pop and either brings the counter back or restarts the idle count.
 */
#include "game/ui/screens/CoinPanelContro.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "game/battle/BattleManager.h"
#include "game/progress/PlayerEconomy.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game {

void CoinPanelContro::Awake() {
    coinText = GetGameObject().GetComponentInChildren<engine::UILabel>(true);
    moveTween = GetGameObject().GetComponentInChildren<engine::TweenPosition>(true);
}

void CoinPanelContro::Start() {
    battleManager = screens::FindBattle();
    if (PlayerEconomy* manager = PlayerEconomy::Live()) showCoinNumber = manager->PlayerCoinNumber();
    if (engine::UILabel* label = coinText.Get()) label->SetText(PlayerEconomy::GetNumberToString(showCoinNumber));
}

void CoinPanelContro::Update() {
    ShowScoreScaleAnim();
    if (PlayerEconomy* manager = PlayerEconomy::Live()) showCoinNumber = manager->playerCoinNumber;
    if (engine::UILabel* label = coinText.Get()) label->SetText(PlayerEconomy::GetNumberToString(showCoinNumber));
    // Retried each frame until a battle exists; without one the idle count below still runs.
    if (!battleManager) battleManager = screens::FindBattle();
    if (BattleManager* battle = battleManager.Get()) {
        switch (battle->GameState()) {
        case EGameState::GameWin:
        case EGameState::GameGuideEnd:
        case EGameState::PlayInsti:
            // The screens after a win are where coins are spent (the upgrade tutorial asks
            // for a purchase): a counter that slid away during the battle comes back.
            if (isHiden) MoveIn();
            return;
        case EGameState::GameStart:
        case EGameState::GameGuideStart:
        case EGameState::GameLose:
            return; // the counter stays on screen around the battle
        default:
            break;
        }
    }
    if (isHiden) return;
    // Counts before comparing: from 0, the 90th counted frame slides the counter away. Frames in
    // the states that return above are not counted.
    if (++hidenTimer >= hidenFame) MoveOut();
}

void CoinPanelContro::UpdateCoin(int coinToSet) {
    // This text lasts until the next Update, which writes the live PlayerEconomy count over it.
    if (engine::UILabel* label = coinText.Get()) label->SetText(PlayerEconomy::GetNumberToString(coinToSet));
    ShowScaleAnim();
    if (isHiden) MoveIn();
    else hidenTimer = 0;
}

void CoinPanelContro::MoveIn() {
    isHiden = false;
    hidenTimer = 0;
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayForward();
}

void CoinPanelContro::MoveOut() {
    isHiden = true;
    if (engine::TweenPosition* tween = moveTween.Get()) tween->PlayReverse();
}

void CoinPanelContro::ShowScaleAnim() {
    // Values 4 down to 0 block a new pop, so quick successive changes do not restart it.
    if (currentAnimFrame >= 0) return; // a pop is running
    SetScale(1.0f + SCALE_FACTORY);
    currentAnimFrame = 4;
}

void CoinPanelContro::ShowScoreScaleAnim() {
    currentAnimFrame -= 1;
    // Update steps the count first, so a pop set to 4 gives factors 3, 2 and 1: scales 1.1425,
    // 1.095 and 1.0475.
    if (currentAnimFrame >= 1) SetScale(1.0f + static_cast<float>(currentAnimFrame) * SCALE_FACTORY);
}

void CoinPanelContro::SetScale(float scale) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 s = t.LocalScale();
    t.SetLocalScale({scale, scale, s.z});
}

} // namespace game
