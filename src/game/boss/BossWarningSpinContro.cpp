#include "game/boss/BossWarningSpinContro.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweener.h"

namespace game {

// The controller's own object stays active so that the battle finds it by its path at any
// time; what shows and hides is everything below it.
void BossWarningSpinContro::SetShown(bool shown) {
    engine::GameObject& self = GetGameObject();
    for (int i = 0; i < self.ChildCount(); ++i) self.Child(i).SetActive(shown);
}

bool BossWarningSpinContro::IsShown() const {
    const engine::GameObject& self = GetGameObject();
    return self.ChildCount() > 0 && self.Child(0).IsActiveSelf();
}

void BossWarningSpinContro::Start() { SetShown(false); }

void BossWarningSpinContro::ShowWarningAnim() {
    SetShown(true);
    // A second warning before the first ended starts the 1.5 seconds again.
    if (running_) StopCoroutine(running_);
    for (engine::UITweener* t : GetGameObject().GetComponentsInChildren<engine::UITweener>()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    running_ = StartCoroutine(HideLater());
}

engine::Routine BossWarningSpinContro::HideLater() {
    co_await engine::WaitForSeconds{SHOW_SECONDS};
    running_ = 0;
    SetShown(false);
}

} // namespace game
