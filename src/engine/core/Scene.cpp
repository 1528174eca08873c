/*
 * Builds, copies, searches and wakes trees of objects. A unique_ptr in the roots, the templates or
 * a parent's child list owns each object, while its parent and scene links are plain pointers that
 * must be set to match whenever ownership moves. Making a live object therefore runs in a fixed
 * order: create it, link it into a list, then refresh its active state. Copying adds steps between
 * these: clone the tree unattached, remap its references, link it and place it. A build ends by
 * marking whole trees before waking them.
 */
#include "engine/core/Scene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // The engine tears scenes down through Destroy first; what is left here is freed
    // without callbacks (the engine itself is going away).
    roots_.clear();
    templates_.clear();
}

// The new object is bound to this scene but sits in no list yet, so the caller must store the
// returned pointer or the object is freed.
std::unique_ptr<GameObject> Scene::NewObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
}

// The parent decides scene and template state: called on scene A with a parent from scene B, this
// makes an object of B.
GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = NewObject(std::move(name));
    GameObject& o = *owned;
    if (parent) {
        GameObject& p = parent->GetGameObject();
        o.scene_ = p.scene_;
        o.isTemplate_ = p.isTemplate_;
        o.parent_ = &p;
        p.children_.push_back(std::move(owned));
        // Runs after linking, and `o` is still valid here because moving the unique_ptr does not
        // move the object it points to.
        o.RefreshActive(p.activeInHierarchy_);
    } else {
        roots_.push_back(std::move(owned));
        o.RefreshActive(true);
    }
    return o;
}

// Unlike CreateObject this does not refresh the active state.
GameObject& Scene::CreateTemplate(std::string name) {
    auto owned = NewObject(std::move(name));
    owned->isTemplate_ = true;
    templates_.push_back(std::move(owned));
    return *templates_.back();
}

// Copies depth first and records each original with its copy in `map`. The new root has no parent
// yet, and scene and template state are settled later by MoveTree. Components and children already
// marked for destruction are skipped, so they get no map entry and CloneMap::Map returns them
// unchanged.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& src, CloneMap& map) {
    auto copy = NewObject(src.name_);
    copy->tag_ = src.tag_;
    copy->activeSelf_ = src.activeSelf_;
    copy->transform_.SetLocalPosition(src.transform_.LocalPosition());
    copy->transform_.SetLocalRotation(src.transform_.LocalRotation());
    copy->transform_.SetLocalScale(src.transform_.LocalScale());
    map.map_[&src] = copy.get();
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        auto clone = c->Clone();
        map.map_[c.get()] = clone.get();
        clone->owner_ = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    for (auto& child : src.children_) {
        if (child->destroying_) continue;
        auto c = CloneTree(*child, map);
        c->parent_ = copy.get();
        copy->children_.push_back(std::move(c));
    }
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, const InstantiateDef& def) {
    CloneMap map;
    auto owned = CloneTree(original, map);
    GameObject& copy = *owned;
    // Needs the complete map, since a component may refer to an object cloned after it. The map
    // holds objects as well as components, and the cast picks out the components.
    for (auto& [from, to] : map.map_)
        if (auto* c = dynamic_cast<Component*>(to)) c->RemapReferences(map);

    const Vec3 worldPos = original.transform_.Position();
    const float worldRot = original.transform_.Rotation();
    Scene* target = this;
    bool parentActive = true;
    if (def.parent) {
        GameObject& p = def.parent->GetGameObject();
        target = p.scene_;
        copy.parent_ = &p;
        p.children_.push_back(std::move(owned));
        parentActive = p.activeInHierarchy_;
        // The clones were all made for this scene, so the whole tree takes over the parent's scene
        // and template flag here. A copy placed under a template becomes part of that template.
        MoveTree(copy, *target, p.isTemplate_);
    } else {
        roots_.push_back(std::move(owned));
        MoveTree(copy, *this, false);
    }
    // With neither case the cloned local values stay. An original at local (1, 0) under a parent
    // at (10, 0) then gives a root copy at (1, 0), not (11, 0).
    if (def.placed) {
        copy.transform_.SetPosition(def.position);
        copy.transform_.SetRotation(def.rotation);
    } else if (def.parent && def.worldPositionStays) {
        copy.transform_.SetPosition(worldPos);
        copy.transform_.SetRotation(worldRot);
    }
    // Comes last, so anything it sets off sees the final parent, scene and placement.
    copy.RefreshActive(parentActive);
    return copy;
}

// Updates only the back pointer and flag of each object in the tree; ownership must be moved
// separately.
void Scene::MoveTree(GameObject& root, Scene& scene, bool isTemplate) {
    root.scene_ = &scene;
    root.isTemplate_ = isTemplate;
    for (auto& child : root.children_) MoveTree(*child, scene, isTemplate);
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

// Hands over ownership but leaves `parent_` as it was, so the caller must relink the object;
// dropping the result destroys it. Returns nullptr when no list holds the object.
std::unique_ptr<GameObject> Scene::DetachFromParent(GameObject& object) {
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &object) {
                // Taken out before the erase, which would otherwise destroy the object along with
                // its slot.
                auto owned = std::move(*it);
                list.erase(it);
                return owned;
            }
        return nullptr;
    };
    if (object.parent_) return take(object.parent_->children_);
    if (auto owned = take(object.scene_->roots_)) return owned;
    return take(object.scene_->templates_);
}

// A path with a slash inside must start at a root, while a bare name matches at any depth. A
// leading slash is dropped first, so "/Hud" is searched as the bare name "Hud".
GameObject* Scene::FindByPath(std::string_view path, bool activeOnly) const {
    auto usable = [&](const GameObject& o) { return !o.destroying_ && (!activeOnly || o.activeInHierarchy_); };
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        // A bare name: the first match anywhere, depth first in order.
        GameObject* found = nullptr;
        auto visit = [&](auto&& self, const GameObject& o) -> bool {
            // An unusable object hides its whole subtree from the search.
            if (!usable(o)) return false;
            if (o.name_ == path) { found = const_cast<GameObject*>(&o); return true; }
            for (auto& c : o.children_)
                if (self(self, *c)) return true;
            return false;
        };
        for (auto& r : roots_)
            if (visit(visit, *r)) break;
        return found;
    }
    const std::string_view rootName = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name_ != rootName || !usable(*r)) continue;
        Transform* t = r->transform_.Find(path.substr(slash + 1));
        // Transform::Find ignores the active state, so the result is checked again. On failure the
        // loop goes on, as several roots may share a name.
        if (t && usable(t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

void Scene::BeginBuild() { building_ = true; }

void Scene::EndBuild() {
    building_ = false;
    // Every object counts as active before the first Awake runs, so set-up code finds
    // objects made later in the build, as in a scene loaded from a file.
    std::vector<Ref<GameObject>> wake;
    // A snapshot, because code run while waking may add roots or destroy objects; each entry is
    // looked up again before use.
    for (auto& r : roots_) wake.emplace_back(r.get());
    for (auto& r : movedDuringBuild_) wake.push_back(r);
    movedDuringBuild_.clear();
    for (auto& r : wake)
        if (GameObject* o = r.Get()) o->MarkTree(true);
    for (auto& r : wake)
        if (GameObject* o = r.Get(); o && o->IsActiveInHierarchy()) o->WakeTree();
}

} // namespace engine
