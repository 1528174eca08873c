#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go first so their handles die before ours.
    children_.clear();
    components_.clear();
    Kill();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner and the list entry are in place before NotifyActive, whose set-up code may look
    // for them. On an inactive object the component is notified when the object becomes active.
    component->owner_ = this;
    components_.push_back(std::move(component));
    ++structureRevision_;
    if (activeInHierarchy_) components_.back()->NotifyActive(true);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as having an active parent.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !isTemplate_ && !scene_->building_ && !destroying_;
    // Children depend on this value alone, so an unchanged one ends the walk. Switching on an
    // object under an inactive parent stops here and notifies nobody.
    if (now == activeInHierarchy_) return;
    // Written before the notifications, so code they run sees the new state.
    activeInHierarchy_ = now;
    // Index loops: set-up code may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (now && !activeInHierarchy_) break; // an Awake switched us off again
        components_[i]->NotifyActive(now);
    }
    // Passes on the field, not `now`, because a component may have switched the object meanwhile.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

// Sets the flags of the whole tree without notifying, so the first Awake in WakeTree already sees
// every object's final state.
void GameObject::MarkTree(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_ && !isTemplate_ && !scene_->building_ && !destroying_;
    for (auto& child : children_) child->MarkTree(activeInHierarchy_);
}

void GameObject::WakeTree() {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (!activeInHierarchy_) return; // an Awake switched us off; the rest wakes on activation
        components_[i]->NotifyActive(true);
    }
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->activeInHierarchy_) children_[i]->WakeTree();
}

int GameObject::DeliverHere(std::string_view operation, const MessageArgs& args) {
    // An inactive object takes no messages; otherwise the result counts the components that
    // accepted the operation.
    if (!activeInHierarchy_) return 0;
    int received = 0;
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->ReceiveMessage(operation, args)) ++received;
    return received;
}

int GameObject::DeliverDown(std::string_view operation, const MessageArgs& args) {
    if (!activeInHierarchy_) return 0;
    int received = DeliverHere(operation, args);
    for (size_t i = 0; i < children_.size(); ++i) received += children_[i]->DeliverDown(operation, args);
    return received;
}

// A message nobody takes is a renamed operation, a receiver missing from the scene or a
// send into a switched-off object: a fault in every build, so a warning that the soak and
// the run report count, said once per operation and receiver so a per-frame send does not
// flood the log.
void GameObject::Send(EMessageReach reach, std::string_view operation, const MessageArgs& args) {
    int received = 0;
    const char* where = "";
    switch (reach) {
    case EMessageReach::Self:
        received = DeliverHere(operation, args);
        break;
    case EMessageReach::Upwards:
        for (GameObject* o = this; o; o = o->parent_) received += o->DeliverHere(operation, args);
        where = " or above";
        break;
    case EMessageReach::Down:
        received = DeliverDown(operation, args);
        where = " or below";
        break;
    }
    if (received != 0) return;
    std::ostringstream line;
    line << "message: nothing on '" << name_ << "'" << where << (activeInHierarchy_ ? "" : " (inactive)") << " takes '"
         << operation << "'";
    if (Engine* engine = Engine::TryCurrent()) engine->ReportUnheard(operation, name_, line.str());
    else Log::Warning(line.str());
}

namespace {

GameObject* FindIn(const Scene& scene, std::string_view path) { return scene.FindByPath(path, true); }

// Visits parents before children. A true result means stop and passes up through every level; an
// inactive object returns false, which skips its subtree but lets its siblings go on.
template <class F> bool VisitActive(GameObject& o, F&& f) {
    if (!o.IsActiveInHierarchy()) return false;
    if (f(o)) return true;
    for (int i = 0; i < o.ChildCount(); ++i)
        if (VisitActive(o.Child(i), f)) return true;
    return false;
}

template <class F> void VisitAllActive(F&& f) {
    Engine& e = Engine::Current();
    for (Scene* s : {&e.ActiveScene(), &e.PersistentScene()})
        for (size_t i = 0; i < s->Roots().size(); ++i)
            if (VisitActive(*s->Roots()[i], f)) return;
}

} // namespace

GameObject* GameObject::Find(std::string_view path) {
    Engine& e = Engine::Current();
    // A match in the active scene hides one of the same path among the survivors.
    if (auto* o = FindIn(e.ActiveScene(), path)) return o;
    return FindIn(e.PersistentScene(), path);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllActive([&](GameObject& o) {
        // A destroyed object stays active until the end of the frame, so the tag alone would still
        // find it.
        if (o.CompareTag(tag) && !o.IsDestroying()) { found = &o; return true; }
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    VisitAllActive([&](GameObject& o) {
        if (o.CompareTag(tag) && !o.IsDestroying()) out.push_back(&o);
        // False keeps the walk going, so both scenes are searched to the end.
        return false;
    });
    return out;
}

} // namespace engine
