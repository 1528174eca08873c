#pragma once
/// The animation controller of an object: runs an AnimatorController's state machine,
/// playing each state's clip on the object and its children.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays the states of a controller; the game sets its parameters and its speed. It
/// advances in the animation phase while active and enabled, and starts over in the
/// default state each time it becomes active (parameters keep their values).
class Animator : public Cloneable<Animator, Component>, public Animated {
public:
    /// An animator without a controller (does nothing until SetController).
    Animator() = default;
    /// An animator running `controller`.
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    /// Copies the controller, parameters and speed; the copy starts in its default state.
    Animator(const Animator& other);

    /// Replaces the controller; parameters take its defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    /// The controller, or nullptr.
    const AnimatorController* Controller() const { return controller_.get(); }

    /// Sets a bool parameter (an unknown name is logged once).
    void SetBool(std::string_view name, bool value);
    /// Reads a bool parameter (false when unknown).
    bool GetBool(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// Whether a trigger is still set.
    bool IsTriggerSet(std::string_view name) const;

    /// Playback speed (1 normal, 2 twice as fast, 0 frozen).
    void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
    /// Playback speed.
    float Speed() const { return speed_; }
    /// Advances on real time, ignoring the time scale (screens shown during a pause).
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    /// Jumps to state `name` from its start (logs when unknown).
    void Play(std::string_view state);
    /// The state playing ("" without one).
    std::string_view CurrentStateName() const;
    /// Whether state `name` is playing.
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// How far the current state has played (1 per full clip, counting loops).
    float NormalizedTime() const { return player_.NormalizedTime(); }

    /// One frame of the state machine.
    void Advance(float gameDt, float realDt) override;
    /// Joins the animation phase and enters the default state.
    void OnEnable() override;
    /// Leaves the animation phase.
    void OnDisable() override;

private:
    int Param(std::string_view name, EAnimatorParameter type) const;
    void Enter(int state);
    bool Holds(const AnimatorController::Link& link) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<char> values_;
    float speed_ = 1.0f;
    bool unscaled_ = false;
    int state_ = -1;
    ClipPlayer player_;
    mutable std::vector<std::string> warned_;
};

} // namespace engine
