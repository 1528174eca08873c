#pragma once
/// Behaviours: components with per-frame work, step sequences and delayed calls.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

/// A component the engine updates every frame. See Component.h for the lifecycle.
class Behaviour : public Component {
public:
    Behaviour() = default;
    /// Copies settings; step sequences and delayed calls are never copied.
    Behaviour(const Behaviour& other) : Component(other) {}
    /// Leaves the update list if the engine did not take it out already.
    ~Behaviour() override;

    /// Once, before the first Update.
    virtual void Start() {}
    /// Every frame while active and enabled. (The base version takes the behaviour off the
    /// update list, so a class without an Update costs nothing per frame; overrides do
    /// not call it.)
    virtual void Update();
    /// Every frame after all Updates and step sequences (same rule as Update).
    virtual void LateUpdate();

    /// Runs `routine` at once up to its first wait; it is stopped when this object is
    /// deactivated or destroyed. Returns a handle for StopCoroutine.
    RoutineId StartCoroutine(Routine routine);
    /// Stops one step sequence of this behaviour.
    void StopCoroutine(RoutineId id);
    /// Stops every step sequence of this behaviour.
    void StopAllCoroutines();

    /// Calls the named operation of this component after `delay` game seconds.
    void Invoke(std::string_view operation, float delay, MessageArg arg = {});
    /// Like Invoke, then again every `rate` game seconds.
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    /// Cancels pending calls of `operation` (all of them when empty).
    void CancelInvoke(std::string_view operation = {});
    /// Whether a call of `operation` (any, when empty) is pending.
    bool IsInvoking(std::string_view operation = {}) const;

private:
    friend class Engine;
    friend class Component;
    bool IsBehaviour() const override { return true; }
    bool started_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
};

} // namespace engine
