#pragma once
/// The state machine an Animator runs: parameters, states with clips, and transitions.
///
///     auto c = std::make_shared<AnimatorController>();
///     c->AddBool("shoot").AddState("Idle", idle).AddState("Shoot", shoot)
///      .AddTransition({.from = "Idle", .to = "Shoot", .conditions = {{"shoot"}}})
///      .AddTransition({.from = "Shoot", .to = "Idle", .conditions = {{"shoot", EConditionMode::IfNot}}});

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// The kind of an animator parameter.
enum class EAnimatorParameter {
    Bool,    ///< holds true or false until set again
    Trigger, ///< set once, cleared when a transition uses it
};

/// How a condition reads its parameter.
enum class EConditionMode {
    If,    ///< bool true, or trigger set
    IfNot, ///< bool false
};

/// One parameter of a controller.
struct AnimatorParameter {
    std::string name{};                                  ///< as the game sets it ("shoot")
    EAnimatorParameter type = EAnimatorParameter::Bool; ///< bool or trigger
    bool defaultValue = false;                         ///< value at start (bools)
};

/// One condition of a transition.
struct AnimatorCondition {
    std::string parameter{};                 ///< parameter name
    EConditionMode mode = EConditionMode::If; ///< what it must read
};

/// One state: a clip played at a speed.
struct AnimatorState {
    std::string name{};                          ///< state name
    std::shared_ptr<const AnimationClip> clip{}; ///< may be empty (a state that shows nothing)
    float speed = 1.0f;                        ///< multiplies the animator's speed
};

/// A move from one state (or any state) to another when every condition holds and, with
/// an exit time, once the state has played that far.
struct AnimatorTransition {
    std::string from{};                           ///< source state, or AnimatorController::ANY_STATE
    std::string to{};                             ///< destination state
    std::vector<AnimatorCondition> conditions{};  ///< all must hold
    bool hasExitTime = false;                   ///< also wait for `exitTime`
    float exitTime = 1.0f;                      ///< normalized time of the source (1: one full play)
};

/// A shareable state machine definition (one per kind of animated object).
class AnimatorController {
public:
    /// The source name of transitions that leave whatever state is playing.
    static constexpr std::string_view ANY_STATE = "Any State";

    /// Adds a bool parameter.
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    /// Adds a trigger parameter.
    AnimatorController& AddTrigger(std::string name);
    /// Adds a state; the first one added is where the machine starts.
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    /// Makes `name` the starting state.
    AnimatorController& SetDefaultState(std::string_view name);
    /// Adds a transition between states added before; a bad one is logged and dropped.
    AnimatorController& AddTransition(AnimatorTransition transition);

    /// Resolved transition (indices instead of names).
    struct Link {
        int from = -1;                ///< source state, -1 for any state
        int to = 0;                   ///< destination state
        std::vector<std::pair<int, EConditionMode>> conditions; ///< parameter index and mode
        bool hasExitTime = false;     ///< see AnimatorTransition
        float exitTime = 1.0f;        ///< see AnimatorTransition
    };

    /// The parameters, in order.
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// The states, in order.
    const std::vector<AnimatorState>& States() const { return states_; }
    /// The transitions, in order.
    const std::vector<Link>& Links() const { return links_; }
    /// Index of the starting state (-1 without states).
    int DefaultState() const { return states_.empty() ? -1 : defaultState_; }
    /// Index of parameter `name`, or -1.
    int ParameterIndex(std::string_view name) const;
    /// Index of state `name`, or -1.
    int StateIndex(std::string_view name) const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<Link> links_;
    int defaultState_ = 0;
};

} // namespace engine
