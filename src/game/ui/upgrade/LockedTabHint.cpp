/*
 * Runs a timed note: Show activates its object and refills the clock, Update drains the clock by
 * frame time, and Hide deactivates the object once nothing is left.
 */
#include "game/ui/upgrade/LockedTabHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILocalize.h"

namespace game {

void LockedTabHint::Show(const char* key) {
    engine::GameObject& self = GetGameObject();
    self.SetActive(true);
    if (auto* text = self.GetComponentInChildren<engine::UILocalize>(true)) text->SetKey(key);
    // Set rather than added, so repeated taps do not stack up time.
    left_ = SHOW_SECONDS;
}

void LockedTabHint::Hide() {
    left_ = 0.0f;
    GetGameObject().SetActive(false);
}

void LockedTabHint::Update() {
    left_ -= engine::Time::DeltaTime();
    if (left_ <= 0.0f) Hide();
}

} // namespace game
