#pragma once
/// Scene objects: a name, a tag, an active flag, a transform, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// One object of a scene. Owned by its parent (or its scene, for a root); reach others
/// through Ref<GameObject>, which reads as none once they are destroyed.
class GameObject : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    /// The object's name (paths are made of names).
    const std::string& Name() const { return name_; }
    /// Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    /// The object's tag ("Untagged" by default).
    const std::string& Tag() const { return tag_; }
    /// Sets the tag.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// Tag comparison.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// The object's own active flag.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself and every parent active (and in a live scene, not a template).
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Sets the own active flag; runs Awake/OnEnable/OnDisable down the tree as needed.
    void SetActive(bool active);

    /// The transform.
    Transform& GetTransform() { return transform_; }
    /// The transform.
    const Transform& GetTransform() const { return transform_; }
    /// The scene that owns this object.
    Scene& GetScene() const { return *scene_; }
    /// The parent object, or nullptr for a root.
    GameObject* Parent() const { return parent_; }
    /// Number of children.
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// The i-th child in order.
    GameObject& Child(int i) const { return *children_[static_cast<size_t>(i)]; }
    /// True once Destroy was called on it or a parent.
    bool IsDestroying() const { return destroying_; }
    /// Changes whenever this object gets a new parent, gains a component or loses one, so a
    /// look-up along the parent chain can be kept until some object on the chain changes.
    std::uint32_t StructureRevision() const { return structureRevision_; }

    /// Adds a component built from `args`; on a live object it is set up at once.
    template <class T, class... A> T& AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    /// The first component of type T (or derived), or nullptr.
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    /// Every component of type T on this object.
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// The first T on this object or a descendant (depth first, in order).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (includeInactive || child->activeSelf_)
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T on this object and its descendants (depth first, in order).
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The first T on this object or a parent.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// All components, in order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `operation` with `args` (see Message.h) on every component of this object that
    /// has it. Nothing happens on an inactive object; a message nobody takes is a warning.
    template <class... A> void SendMessage(std::string_view operation, A&&... args) {
        Send(EMessageReach::Self, operation, MessageArgs(std::forward<A>(args)...));
    }
    /// Like SendMessage, on this object and then on each parent up to the root.
    template <class... A> void SendMessageUpwards(std::string_view operation, A&&... args) {
        Send(EMessageReach::Upwards, operation, MessageArgs(std::forward<A>(args)...));
    }
    /// Like SendMessage, on this object and every active object below it.
    template <class... A> void BroadcastMessage(std::string_view operation, A&&... args) {
        Send(EMessageReach::Down, operation, MessageArgs(std::forward<A>(args)...));
    }

    /// An active object by path from a root ("UI Root/Panel-Coin") or a bare name, in the
    /// active scene or among the objects that survive loads; nullptr if absent.
    static GameObject* Find(std::string_view path);
    /// The first active object with `tag`, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    /// Every active object with `tag`.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class Engine;
    GameObject(Scene& scene, std::string name);

    enum class EMessageReach { Self, Upwards, Down };
    void Send(EMessageReach reach, std::string_view operation, const MessageArgs& args);
    int DeliverHere(std::string_view operation, const MessageArgs& args);
    int DeliverDown(std::string_view operation, const MessageArgs& args);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkTree(bool parentActive);
    void WakeTree();
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::uint32_t structureRevision_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroying_ = false;
};

} // namespace engine
