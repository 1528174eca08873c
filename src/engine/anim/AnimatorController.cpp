/*
 * Builds the state machine definition and turns names into indices as transitions are added, so
 * that running it needs no string lookups for links. Parameters and states are only ever appended,
 * which keeps the stored indices valid. Names must therefore be added before the transition that
 * uses them.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters_.push_back({.name = std::move(name), .type = EAnimatorParameter::Bool, .defaultValue = defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({.name = std::move(name), .type = EAnimatorParameter::Trigger});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    states_.push_back({.name = std::move(name), .clip = std::move(clip), .speed = speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    // The state must already exist; an unknown name leaves the earlier default in place.
    if (const int i = StateIndex(name); i >= 0) defaultState_ = i;
    else Log::Warning("animator: no state '", name, "' to start in");
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
    Link link;
    link.hasExitTime = t.hasExitTime;
    link.exitTime = t.exitTime;
    link.from = t.from == ANY_STATE ? -1 : StateIndex(t.from);
    link.to = StateIndex(t.to);
    // A source of -1 stands both for any state and for a failed lookup, so the name is compared
    // again to tell them apart.
    if ((link.from < 0 && t.from != ANY_STATE) || link.to < 0) {
        Log::Warning("animator: transition '", t.from, "' -> '", t.to, "' names an unknown state; dropped");
        return *this;
    }
    if (t.conditions.empty() && !t.hasExitTime) {
        // It would fire every frame and the target state would never play.
        Log::Warning("animator: transition '", t.from, "' -> '", t.to, "' has neither conditions nor exit time; dropped");
        return *this;
    }
    for (const AnimatorCondition& c : t.conditions) {
        const int p = ParameterIndex(c.parameter);
        // One unknown parameter drops the whole transition. Skipping just that condition would
        // leave a link that fires more easily than asked.
        if (p < 0) {
            Log::Warning("animator: transition '", t.from, "' -> '", t.to, "' reads unknown parameter '", c.parameter,
                         "'; dropped");
            return *this;
        }
        // If "shoot" is the first parameter, an IfNot condition on it is stored as index 0 with
        // IfNot.
        link.conditions.emplace_back(p, c.mode);
    }
    // The link is stored only once everything has resolved, so a dropped transition leaves no
    // trace. Order matters, since the Animator takes the first link that holds within each of its
    // two passes.
    links_.push_back(std::move(link));
    return *this;
}

// The first match wins, so a second parameter with the same name can't be reached by name.
// StateIndex treats duplicate states the same way.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace engine
