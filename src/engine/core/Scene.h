#pragma once
/// A scene: the objects of one screen of the game, their templates and their copies.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

/// Where and under what a copy of a template goes.
struct InstantiateDef {
    Transform* parent = nullptr;   ///< nullptr: a root of the scene
    bool placed = false;           ///< true: use position/rotation below (world space)
    Vec3 position{};               ///< world position when placed
    float rotation = 0.0f;         ///< world rotation when placed, degrees
    bool worldPositionStays = false; ///< under a parent without placement: keep the template's local placement (false) or its world placement (true)
};

/// Maps the objects and components of a template tree to those of its copy, for
/// Component::RemapReferences.
class CloneMap {
public:
    /// The copy of `original`, or `original` itself when it is outside the copied tree.
    template <class T> T* Map(T* original) const {
        auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    /// Points `ref` at the copy of what it points at.
    template <class T> void Remap(Ref<T>& ref) const { ref = Ref<T>(Map(ref.Get())); }

private:
    friend class Scene;
    std::unordered_map<const Object*, Object*> map_;
};

/// Owns a tree of objects. Objects are made with CreateObject, templates with
/// CreateTemplate, copies with Instantiate; Destroy frees them at the end of the frame.
class Scene {
public:
    /// An empty scene.
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The scene's name.
    const std::string& Name() const { return name_; }
    /// Position in the build list (-1 for scenes outside it).
    int BuildIndex() const { return buildIndex_; }

    /// A new active object, as a root or under `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// A new template root: kept out of play (never set up, updated or found) until copied.
    GameObject& CreateTemplate(std::string name);
    /// A copy of `original` (a template or a live object) with every component cloned.
    GameObject& Instantiate(const GameObject& original, const InstantiateDef& def = {});

    /// The root objects, in order.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    /// An object by path from a root (active or not); nullptr if absent.
    GameObject* FindByPath(std::string_view path, bool activeOnly) const;

    /// While building, new objects wait for Awake until the build ends (so set-up code
    /// can find objects made after it, as in a loaded scene).
    void BeginBuild();
    /// Ends the build and sets up every active object, parent first.
    void EndBuild();
    /// True between BeginBuild and EndBuild.
    bool IsBuilding() const { return building_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::unique_ptr<GameObject> NewObject(std::string name);
    std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachFromParent(GameObject& object);
    static void MoveTree(GameObject& root, Scene& scene, bool isTemplate);

    std::string name_;
    int buildIndex_;
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
    std::vector<Ref<GameObject>> movedDuringBuild_; // kept alive across loads while this scene built
};

} // namespace engine
