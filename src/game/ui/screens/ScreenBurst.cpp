/*
 * Plays the tweens of all direct children together as one effect, started by call or by the
 * message "ShowEffect".
 */
#include "game/ui/screens/ScreenBurst.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"

namespace game {

const engine::MessageMap& ScreenBurst::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({{"ShowEffect", engine::Op(&ScreenBurst::ShowEffect)}});
    return map;
}

void ScreenBurst::Awake() {
    tweens_.clear();
    // Collected once, so pieces added after Awake are not played.
    for (int i = 0; i < GetGameObject().ChildCount(); ++i)
        for (engine::UITweener* t : GetGameObject().Child(i).GetComponents<engine::UITweener>()) tweens_.push_back(t);
}

void ScreenBurst::ShowEffect() {
    ++shown_;
    for (engine::UITweener* t : tweens_) {
        // Rewound first, because PlayForward goes on from the current factor.
        t->SetFactor(0.0f);
        t->PlayForward();
    }
}

} // namespace game
