/*
 * Passes a behaviour's requests to the current Engine, which holds the update lists, routines and
 * delayed calls; the behaviour itself keeps only its slots in the two lists.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    // A slot of -1 means not listed. TryCurrent is used because a behaviour may be destroyed when
    // no engine is left.
    if (updateSlot_ >= 0 || lateSlot_ >= 0)
        if (Engine* e = Engine::TryCurrent()) e->Unregister(*this);
}

void Behaviour::Update() { Engine::Current().updates_.Remove(*this, &Behaviour::updateSlot_); }

void Behaviour::LateUpdate() { Engine::Current().lateUpdates_.Remove(*this, &Behaviour::lateSlot_); }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    if (!IsActiveAndEnabled() && !(IsEnabled() && GetGameObject().IsActiveInHierarchy())) {
        Log::Warning("StartCoroutine on inactive object '", GetGameObject().Name(), "' ignored");
        return 0;
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) { Engine::Current().StopRoutine(id); }

void Behaviour::StopAllCoroutines() { Engine::Current().StopRoutines(*this); }

void Behaviour::Invoke(std::string_view operation, float delay, MessageArg arg) {
    // An empty argument becomes an empty list, not a list holding one empty value.
    MessageArgs args = std::holds_alternative<std::monostate>(arg) ? MessageArgs() : MessageArgs(std::move(arg));
    Engine::Current().ScheduleInvoke(*this, operation, delay, -1.0f, std::move(args));
}

void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    // A rate of 0 or less becomes -1, the value Invoke passes for a single call, so it does not
    // repeat.
    Engine::Current().ScheduleInvoke(*this, operation, delay, rate > 0.0f ? rate : -1.0f, {});
}

void Behaviour::CancelInvoke(std::string_view operation) { Engine::Current().CancelInvoke(*this, operation); }

bool Behaviour::IsInvoking(std::string_view operation) const { return Engine::Current().HasInvoke(*this, operation); }

} // namespace engine
