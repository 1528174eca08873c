/*
 * Turns two inputs, the component's own switch and its object's activity, into paired lifecycle
 * calls. SetEnabled handles the first and NotifyActive the second, and both use enableNotified_ so
 * that OnEnable and OnDisable alternate whichever input changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->IsActiveInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object or before Awake only the switch changes; NotifyActive reads it on the
    // next activation.
    if (!owner_ || !owner_->IsActiveInHierarchy() || !awoken_ || destroyed_) return;
    if (on && !enableNotified_) {
        // Set before the callback, so an OnEnable that switches its own component off gets the
        // matching OnDisable.
        enableNotified_ = true;
        OnEnable();
        if (IsBehaviour()) Engine::Current().QueueStart(static_cast<Behaviour&>(*this));
    } else if (!on && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

void Component::NotifyActive(bool active) {
    if (destroyed_) return;
    if (active) {
        if (!awoken_) {
            awoken_ = true;
            if (IsBehaviour()) Engine::Current().Register(static_cast<Behaviour&>(*this));
            Awake();
            // Awake may switch its own object off; OnEnable waits for the next activation.
            if (!owner_->IsActiveInHierarchy()) return;
        }
        if (enabled_ && !enableNotified_) {
            enableNotified_ = true;
            OnEnable();
            if (IsBehaviour()) Engine::Current().QueueStart(static_cast<Behaviour&>(*this));
        }
    } else {
        if (enableNotified_) {
            // The switch itself is left alone, so reactivating the object enables again only those
            // components that were on.
            enableNotified_ = false;
            OnDisable();
        }
        // Step sequences end with their object's activity, as players of such engines expect.
        if (IsBehaviour()) Engine::Current().StopRoutines(static_cast<Behaviour&>(*this));
    }
}

const MessageMap& Component::Messages() const {
    static const MessageMap empty;
    return empty;
}

bool Component::ReceiveMessage(std::string_view operation, const MessageArgs& args) {
    // A class that does not override Messages has the shared empty map, so the look-up fails and
    // the caller gets false.
    const auto* call = Messages().Find(operation);
    if (!call) return false;
    (*call)(*this, args);
    return true;
}

} // namespace engine
