/*
 * Adds up frame time while a drain runs and writes the share still left to the sprite on the same
 * object, so one ShowFillAnimation call starts it and Update carries it through.
 */
#include "game/ui/screens/FillContro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"

namespace game {

void FillContro::Awake() { fillSprite = GetGameObject().GetComponent<engine::UISprite>(); }

void FillContro::ShowFillAnimation() {
    showFillAnim = true;
    fillFrameCounter = 0.0f;
    if (engine::UISprite* s = fillSprite.Get()) s->fillAmount = 1.0f;
}

void FillContro::ReserFillParms() {
    showFillAnim = false;
    fillFrameCounter = 0.0f;
    if (engine::UISprite* s = fillSprite.Get()) s->fillAmount = 1.0f;
}

float FillContro::FillAmount() const {
    const engine::UISprite* s = fillSprite.Get();
    return s ? s->fillAmount : 1.0f;
}

void FillContro::Update() {
    if (!showFillAnim) return;
    fillFrameCounter += engine::Time::DeltaTime();
    // After 1.25 of 5 seconds this gives 0.75. The frame that reaches fillTime also writes its
    // value before the drain stops.
    if (engine::UISprite* s = fillSprite.Get()) s->fillAmount = (fillTime - fillFrameCounter) / fillTime;
    if (fillFrameCounter >= fillTime) showFillAnim = false;
}

} // namespace game
