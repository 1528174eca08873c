/*
 * Moves a progress factor between 0 and 1 each frame, eases it and hands the result to the
 * subclass through OnSample. Play sets only the direction and the delay and enables the tween, so
 * motion carries on from the current factor; ResetToBeginning reads that direction to pick its
 * end. The style decides what Update does when the factor passes an end.
 */
#include "engine/ui/UITweener.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float PI = 3.14159265358979f;

// Four parabolas, the later ones shallower dips that each return to 1; at t = 1 the last gives
// 7.5625 × 0.04545² + 0.984375, about 1.
float BounceLogic(float t) {
    if (t < 0.363636f) return 7.5685f * t * t;
    if (t < 0.727272f) { t -= 0.545454f; return 7.5625f * t * t + 0.75f; }
    if (t < 0.909090f) { t -= 0.818181f; return 7.5625f * t * t + 0.9375f; }
    t -= 0.9545454f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

float Ease(EEaseMethod method, float t) {
    t = Clamp01(t);
    switch (method) {
    case EEaseMethod::Linear: return t;
    case EEaseMethod::EaseIn: return 1.0f - std::sin(0.5f * PI * (1.0f - t));
    case EEaseMethod::EaseOut: return std::sin(0.5f * PI * t);
    case EEaseMethod::EaseInOut: return t - std::sin(t * 2.0f * PI) / (2.0f * PI);
    case EEaseMethod::BounceIn: return 1.0f - BounceLogic(1.0f - t);
    case EEaseMethod::BounceOut: return BounceLogic(t);
    }
    return t;
}

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    delayLeft_ = delay;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() { SetFactor(direction_ < 0.0f ? 1.0f : 0.0f); }

void UITweener::SetFactor(float factor) {
    factor_ = Clamp01(factor);
    Sample(factor_);
}

void UITweener::Sample(float factor) { OnSample(Ease(method, factor)); }

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // With 0.010 s of delay left and a 0.016 s frame, the tween moves by 0.006 s.
        dt = -delayLeft_; // the part of this frame after the delay ran out
        delayLeft_ = 0.0f;
    }
    // A duration of zero or less crosses the whole range in one frame.
    factor_ += duration > 0.0f ? direction_ * dt / duration : direction_;

    if (style == ETweenStyle::Loop) {
        // Keeps the overshoot: 1.25 wraps to 0.25, and in reverse -0.25 wraps to 0.75.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == ETweenStyle::PingPong) {
        // Reflects the overshoot: 1.1 going forward becomes 0.9 in reverse. The clamp below
        // catches steps too long for these two reflections.
        if (factor_ > 1.0f) { factor_ = 2.0f - factor_; direction_ = -direction_; }
        if (factor_ < 0.0f) { factor_ = -factor_; direction_ = -direction_; }
        factor_ = Clamp01(factor_);
    } else if ((direction_ > 0.0f && factor_ >= 1.0f) || (direction_ < 0.0f && factor_ <= 0.0f)) {
        factor_ = Clamp01(factor_);
        Sample(factor_);
        // Off first: a handler may play the tween again (slide a panel back).
        SetEnabled(false);
        onFinished.Invoke();
        return;
    }
    factor_ = Clamp01(factor_);
    Sample(factor_);
}

} // namespace engine
