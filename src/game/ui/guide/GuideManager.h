#pragma once
// The hint cards that teach a new player. The battle slides the first in when level 1
// starts and the second when level 2 starts, and out again 140 frames later; a tap on a
// card's button hides every card and starts the battle at once (the fifth card's button
// goes on to the win interstitial instead).
//
// Lifecycle: Awake finds the five cards' slide tweens (forward slides a card in) and
// switches them off, and finds the battle by its tag.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/EGameState.h"

namespace engine { class TweenPosition; }

namespace game {

class BattleManager;

class GuideManager : public engine::Cloneable<GuideManager, engine::Behaviour> {
public:
    engine::Ref<engine::TweenPosition> guideOneStartTween;
    engine::Ref<engine::TweenPosition> guideTwoStartTween;
    engine::Ref<engine::TweenPosition> guideThreeStartTween;
    engine::Ref<engine::TweenPosition> guideFourStartTween;
    engine::Ref<engine::TweenPosition> guideFiveStartTween;
    engine::Ref<BattleManager> battleManager;

    /// Slides card `guideCode` (an EGuide_Code, 0 to 4) in; any other code does nothing.
    void ShowGuidePanel(int guideCode);
    /// Slides card `code` out.
    void HidenGuidePanel(int code);
    /// Slides every card out.
    void HidenGuidePanel();
    /// A card's button: every card out, and the battle begins as after the drag that follows a card.
    void OnGuideBtnClick();
    /// The fifth card's button: every card out, and on to the win interstitial.
    void OnGuideFiveBtnClick();

    void Awake() override;
    const engine::MessageMap& Messages() const override;

private:
    engine::TweenPosition* TweenOf(int code) const;
    void HideAllAndGoTo(EGameState state);
};

} // namespace game
