/*
 * Runs a controller's state machine on one object. The controller is shared and read-only, while
 * the parameter values, current state and clip player belong to this animator. Each Advance plays
 * the current clip first, then looks for a transition and enters its target, so a new state starts
 * playing on the following frame. State -1 means nothing is playing, and Advance then does
 * nothing.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// The current state, the player and the logged names are left out, so a copy has no state until
// OnEnable or Play enters one.
Animator::Animator(const Animator& other)
    : Cloneable(other), Animated(other), controller_(other.controller_), values_(other.values_),
      speed_(other.speed_), unscaled_(other.unscaled_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // values_ runs parallel to the controller's parameters, index for index, so it is rebuilt
    // whenever the controller changes. Triggers start cleared whatever their default says.
    values_.clear();
    state_ = -1;
    player_.Clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters())
        values_.push_back(p.type == EAnimatorParameter::Bool && p.defaultValue ? 1 : 0);
    // While inactive the state stays -1; OnEnable enters the default state later.
    if (IsActiveAndEnabled()) Enter(controller_->DefaultState());
}

int Animator::Param(std::string_view name, EAnimatorParameter type) const {
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    // A name of the wrong type counts as unknown: SetBool on a trigger logs a warning and changes
    // nothing.
    if (i >= 0 && controller_->Parameters()[static_cast<size_t>(i)].type == type) return i;
    // Games set parameters every frame; one line per name is enough to find the mistake.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("animator on '", GetGameObject().Name(), "': no ",
                     type == EAnimatorParameter::Bool ? "bool" : "trigger", " parameter '", name, "'");
    }
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Param(name, EAnimatorParameter::Bool); i >= 0) values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, EAnimatorParameter::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int i = Param(name, EAnimatorParameter::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Param(name, EAnimatorParameter::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Param(name, EAnimatorParameter::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::Play(std::string_view state) {
    const int i = controller_ ? controller_->StateIndex(state) : -1;
    if (i < 0) {
        Log::Warning("animator on '", GetGameObject().Name(), "': no state '", state, "'");
        return;
    }
    // Playing the state that is already current restarts it. Conditions are not checked and set
    // triggers stay set.
    Enter(i);
}

std::string_view Animator::CurrentStateName() const {
    if (!controller_ || state_ < 0) return {};
    return controller_->States()[static_cast<size_t>(state_)].name;
}

void Animator::Enter(int state) {
    state_ = state;
    if (state < 0) {
        player_.Clear();
        return;
    }
    const AnimatorState& s = controller_->States()[static_cast<size_t>(state)];
    // A state without a clip passes a null clip and no looping.
    player_.Play(s.clip, s.clip && s.clip->loop, GetGameObject());
}

bool Animator::Holds(const AnimatorController::Link& link) const {
    // A negative source means any state, the current one included, so such a link can restart the
    // state it leads to.
    if (link.from >= 0 && link.from != state_) return false;
    for (auto [param, mode] : link.conditions) {
        const bool on = values_[static_cast<size_t>(param)] != 0;
        // The value must match the mode: with IfNot and a value of 0, both sides are false and the
        // condition holds.
        if (on != (mode == EConditionMode::If)) return false;
    }
    // With an exit time of 1 the link waits for one full play. The normalized time keeps counting
    // over loops, so the test stays true in later loops.
    return !link.hasExitTime || player_.NormalizedTime() >= link.exitTime;
}

void Animator::Advance(float gameDt, float realDt) {
    if (!controller_ || state_ < 0) return;
    const float stateSpeed = controller_->States()[static_cast<size_t>(state_)].speed;
    // The three factors multiply: an animator speed of 2 and a state speed of 0.5 play at normal
    // rate. Events can also change the state here, so the links below are checked against the
    // state left afterwards.
    player_.Advance(GetGameObject(), (unscaled_ ? realDt : gameDt) * speed_ * stateSpeed);
    if (!controller_ || state_ < 0) return; // an event may have taken the controller away

    // Transitions from any state are looked at first, then those of the current state;
    // the first that holds is taken, at most one per frame.
    const auto& links = controller_->Links();
    const AnimatorController::Link* taken = nullptr;
    // Pass 0 accepts only links from any state and pass 1 only those with a named source; within a
    // pass, the order they were added decides.
    for (int pass = 0; pass < 2 && !taken; ++pass)
        for (const auto& link : links)
            if ((pass == 0) == (link.from < 0) && Holds(link)) {
                taken = &link;
                break;
            }
    if (!taken) return;
    // Only the triggers of the link taken are used up. Others stay set and can fire a transition
    // in a later frame, while bools keep their values.
    for (auto [param, mode] : taken->conditions)
        if (controller_->Parameters()[static_cast<size_t>(param)].type == EAnimatorParameter::Trigger)
            values_[static_cast<size_t>(param)] = 0;
    Enter(taken->to);
}

void Animator::OnEnable() {
    JoinAnimation();
    // This also replaces a state chosen by Play while the animator was disabled.
    if (controller_) Enter(controller_->DefaultState());
}

// The state and parameters are kept, so CurrentStateName still answers while disabled.
void Animator::OnDisable() { LeaveAnimation(); }

} // namespace engine
