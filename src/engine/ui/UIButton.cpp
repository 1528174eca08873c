/*
 * Drives a target widget's tint and sprite from the button's state and passes clicks on to
 * handlers. State changes go through SetState, which makes sure the normal look is captured, swaps
 * the sprite at once, then either writes the tint or records a tween for Update to advance. The
 * two share tweenTime_: negative means idle, otherwise it holds the seconds elapsed.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* UIButton::Target() const {
    const GameObject* o = tweenTarget ? tweenTarget.Get() : &GetGameObject();
    return o->GetComponent<UIWidget>();
}

// The normal look is whatever the target shows before the button first changes it, so
// scene code may set colours and sprites after adding the button.
void UIButton::Capture() {
    if (captured_) return;
    captured_ = true;
    if (UIWidget* w = Target()) {
        defaultColor_ = w->color;
        if (auto* s = dynamic_cast<UISprite*>(w); s && normalSprite_.empty()) normalSprite_ = std::string(s->SpriteName());
    }
}

void UIButton::Start() { Capture(); }

Color UIButton::DefaultColor() {
    Capture();
    return defaultColor_;
}

void UIButton::SetDefaultColor(Color c) {
    // Capture must come first: run later, it would overwrite the new colour with the widget's
    // current one.
    Capture();
    defaultColor_ = c;
    if (state_ == EButtonState::Normal) SetState(EButtonState::Normal, true);
}

void UIButton::SetIsEnabled(bool on) {
    if (on == isEnabled_) return;
    isEnabled_ = on;
    SetState(on ? EButtonState::Normal : EButtonState::Disabled, false);
}

void UIButton::SetNormalSprite(std::string name) {
    Capture();
    normalSprite_ = std::move(name);
    ApplySprite();
}

void UIButton::ApplySprite() {
    auto* s = dynamic_cast<UISprite*>(Target());
    if (!s) return;
    const std::string* name = &normalSprite_;
    if (state_ == EButtonState::Hover && !hoverSprite.empty()) name = &hoverSprite;
    if (state_ == EButtonState::Pressed && !pressedSprite.empty()) name = &pressedSprite;
    if (state_ == EButtonState::Disabled && !disabledSprite.empty()) name = &disabledSprite;
    // With no name to show, the sprite already on the widget stays.
    if (!name->empty()) s->SetSpriteName(*name);
}

void UIButton::SetState(EButtonState state, bool immediate) {
    Capture();
    state_ = state;
    ApplySprite();
    UIWidget* w = Target();
    if (!w) return;
    const Color goal = state == EButtonState::Hover     ? hover
                       : state == EButtonState::Pressed ? pressed
                       : state == EButtonState::Disabled ? disabledColor
                                                          : defaultColor_;
    if (immediate || duration <= 0.0f) {
        w->color = goal;
        // Stops a running tween, which would otherwise overwrite this tint at the next Update.
        tweenTime_ = -1.0f;
        return;
    }
    // Starts from the colour shown now, so interrupting a tween causes no jump.
    tweenFrom_ = w->color;
    tweenTo_ = goal;
    tweenTime_ = 0.0f;
}

void UIButton::Update() {
    if (tweenTime_ < 0.0f) return;
    UIWidget* w = Target();
    if (!w) return;
    // Real time, so buttons still answer visibly on the pause screen.
    tweenTime_ += Time::UnscaledDeltaTime();
    // With a duration of 0.2 and 0.05 s elapsed, t is 0.25; a long frame is clamped to 1, which
    // lands exactly on the goal and ends the tween.
    const float t = Clamp01(tweenTime_ / duration);
    w->color = t >= 1.0f ? tweenTo_ : Lerp(tweenFrom_, tweenTo_, t);
    if (t >= 1.0f) tweenTime_ = -1.0f;
}

void UIButton::OnUIPress(bool down) {
    if (!isEnabled_) return;
    SetState(down ? EButtonState::Pressed : EButtonState::Normal, false);
}

void UIButton::OnUIClick() {
    if (isEnabled_) onClick.Invoke();
}

} // namespace engine
