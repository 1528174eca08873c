#include "game/ui/guide/GuideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIFind.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"

namespace game {

void GuideManager::Awake() {
    // Pointers to the fields let one loop fill them. Their order has to match GUIDE_PANEL_NAMES
    // and the cases in TweenOf, since the index serves as the card code.
    engine::Ref<engine::TweenPosition>* tweens[5] = {&guideOneStartTween, &guideTwoStartTween, &guideThreeStartTween,
                                                      &guideFourStartTween, &guideFiveStartTween};
    for (int i = 0; i < 5; ++i) {
        *tweens[i] = engine::UIFind::Get<engine::TweenPosition>(GetGameObject(), contract::GUIDE_PANEL_NAMES[i]);
        if (engine::TweenPosition* tween = tweens[i]->Get()) tween->SetEnabled(false);
        else engine::Log::Warning("guide: ", contract::GUIDE_PANEL_NAMES[i], " has no slide; that card never shows");
    }
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER))
        battleManager = battle->GetComponent<BattleManager>();
}

engine::TweenPosition* GuideManager::TweenOf(int code) const {
    switch (code) {
    case 0: return guideOneStartTween.Get();
    case 1: return guideTwoStartTween.Get();
    case 2: return guideThreeStartTween.Get();
    case 3: return guideFourStartTween.Get();
    case 4: return guideFiveStartTween.Get();
    default: return nullptr;
    }
}

void GuideManager::ShowGuidePanel(int guideCode) {
    if (engine::TweenPosition* tween = TweenOf(guideCode)) {
        // Awake left the tween disabled, so it is enabled before it plays.
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

void GuideManager::HidenGuidePanel(int code) {
    if (engine::TweenPosition* tween = TweenOf(code)) tween->PlayReverse();
}

void GuideManager::HidenGuidePanel() {
    // Goes through the codes without asking which card is up, so callers need not remember the one
    // they showed.
    for (int code = 0; code < 5; ++code) HidenGuidePanel(code);
}

void GuideManager::HideAllAndGoTo(EGameState state) {
    HidenGuidePanel();
    // Without a battle the cards still slide out, but no state changes.
    if (BattleManager* battle = battleManager.Get()) battle->SetGameState(state);
}

void GuideManager::OnGuideBtnClick() {
    // Straight into the battle state would skip the fresh attempt the drag after the card
    // makes, and with it the reset of the tutorial flag: the win would then wait for ever
    // for an upgrade tutorial that never shows.
    HidenGuidePanel();
    if (BattleManager* battle = battleManager.Get()) battle->OnGuideCardDismissed();
}
void GuideManager::OnGuideFiveBtnClick() { HideAllAndGoTo(EGameState::PlayInsti); }

const engine::MessageMap& GuideManager::Messages() const {
    // The cards' buttons; the battle brings a card up and down through its screen events.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {"OnGuideBtnClick", engine::Op(&GuideManager::OnGuideBtnClick)},
        {"OnGuideFiveBtnClick", engine::Op(&GuideManager::OnGuideFiveBtnClick)},
    });
    return map;
}

} // namespace game
