#pragma once
/// Widget tweens: a value moves from `from` to `to` over `duration` seconds, once, in a
/// loop or back and forth. Panels slide in and out by playing one forward or in reverse.
/// They run on real time by default, so panels still move while the game is paused.

#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// How a tween repeats.
enum class ETweenStyle { Once, Loop, PingPong };

/// The shape of a tween's progress.
enum class EEaseMethod { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

/// `method` applied to a linear progress `t` in 0..1.
float Ease(EEaseMethod method, float t);

/// Base of the widget tweens. A tween runs while it is enabled; a Once tween switches
/// itself off at its end and then calls onFinished.
class UITweener : public Behaviour {
public:
    float duration = 1.0f;                  ///< seconds for one pass
    float delay = 0.0f;                     ///< seconds before each Play starts moving
    ETweenStyle style = ETweenStyle::Once;  ///< once, loop or ping-pong
    EEaseMethod method = EEaseMethod::Linear; ///< easing
    bool ignoreTimeScale = true;            ///< true: real time; false: game time (stops at time scale 0)
    UIEvent<> onFinished;                   ///< a forward or reverse Once pass reached its end

    /// Plays towards `to` from where the tween stands.
    void PlayForward() { Play(true); }
    /// Plays back towards `from` from where the tween stands.
    void PlayReverse() { Play(false); }
    /// Switches on and plays in the given direction.
    void Play(bool forward);
    /// Jumps to the start of the current direction (`from` forward, `to` in reverse).
    void ResetToBeginning();
    /// Progress 0..1 before easing.
    float Factor() const { return factor_; }
    /// Jumps to `factor` and applies it.
    void SetFactor(float factor);
    /// +1 playing forward, −1 in reverse.
    float Direction() const { return direction_; }
    /// Applies progress `factor` (before easing) to the target now.
    void Sample(float factor);

    /// Advances the tween.
    void Update() override;

protected:
    UITweener() = default;
    UITweener(const UITweener&) = default;
    /// Applies an eased progress to the target.
    virtual void OnSample(float eased) = 0;

private:
    float factor_ = 0.0f;
    float direction_ = 1.0f;
    float delayLeft_ = 0.0f;
};

} // namespace engine
