#pragma once
/// Components: the parts a GameObject is made of.
///
/// Lifecycle, as the engine calls it:
///  1. Awake      — once, when the component first finds its object active in the hierarchy:
///                  at AddComponent on a live object, when a scene finishes building, when a
///                  copy of a template is made, or when an inactive object is first activated.
///                  Objects are set up parent first, and on one object in component order;
///                  each component gets Awake and then OnEnable before the next one starts.
///  2. OnEnable   — after Awake, and whenever the component or its object becomes active again.
///  3. Start      — Behaviours only: once, before the first Update, at the start phase of the
///                  frame (components added during that phase start in the same frame).
///  4. Update / LateUpdate — Behaviours only, every frame while active and enabled.
///  5. OnDisable  — whenever the component or its object stops being active.
///  6. OnDestroy  — at the end of the frame in which Destroy was called (after OnDisable).
/// Disabling only skips Update/LateUpdate; named operations still reach a disabled component.

#include <memory>
#include <string_view>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

/// Base of every component.
class Component : public Object {
public:
    Component() = default;
    /// Copying keeps the settings and drops the identity: the copy has no object yet.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// The object this component belongs to.
    GameObject& GetGameObject() const { return *owner_; }
    /// The transform of that object.
    Transform& GetTransform() const;
    /// Whether the component is switched on (it still exists when off).
    bool IsEnabled() const { return enabled_; }
    /// Switches the component on or off, calling OnEnable/OnDisable as needed.
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Set-up; see the lifecycle above.
    virtual void Awake() {}
    /// The component became active.
    virtual void OnEnable() {}
    /// The component stopped being active.
    virtual void OnDisable() {}
    /// The component is about to be freed.
    virtual void OnDestroy() {}
    /// The application is quitting (active objects only), before the store is flushed.
    virtual void OnApplicationQuit() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The window gained (true) or lost (false) the input focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}

    /// Pointer handlers, called on every component of the object whose collider a press
    /// landed on (when no widget took it): down, drag every frame while held, up, and
    /// exit when the pointer leaves that collider while held.
    virtual void OnMouseDown() {}
    /// See OnMouseDown.
    virtual void OnMouseDrag() {}
    /// See OnMouseDown.
    virtual void OnMouseUp() {}
    /// See OnMouseDown.
    virtual void OnMouseExit() {}

    /// The operations this class answers to by name (empty by default).
    virtual const MessageMap& Messages() const;
    /// Calls the named operation if this class has it; true when it did.
    bool ReceiveMessage(std::string_view operation, const MessageArgs& args = {});

    /// A copy of this component's state for a copy of its object; see Cloneable.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// After a whole tree was copied: point handles into the template at the copy instead.
    virtual void RemapReferences(const CloneMap&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    virtual bool IsBehaviour() const { return false; }
    void NotifyActive(bool active); // engine: object became active/inactive in hierarchy

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false; // OnEnable was called and OnDisable not yet
    bool destroyed_ = false;
};

/// Gives a component class its Clone by copy construction:
/// `class StoneContro : public Cloneable<StoneContro, Behaviour> { ... };`
template <class Derived, class Base> class Cloneable : public Base {
public:
    using Base::Base;
    /// Copy-constructs the derived class.
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
