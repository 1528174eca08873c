#pragma once
/// A named pool of copies of one template: spawn takes a copy out, despawn puts it back.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class PoolManager;
class Transform;

/// How to set a pool up.
struct ObjectPoolDef {
    std::string name;                    ///< the name PoolManager finds it by ("HitEffectPool")
    const GameObject* prefab = nullptr;  ///< the template (or live object) to copy
    int preload = 0;                     ///< copies made, inactive, when the pool is set up
    int limit = 0;                       ///< most copies the pool will ever make (0: no limit)
};

/// Where a spawned copy goes.
struct SpawnDef {
    Vec3 position{};             ///< world position
    float rotation = 0.0f;       ///< world rotation, degrees
    Transform* parent = nullptr; ///< nullptr: stays under the pool's object
};

/// A pool on a scene object: it owns the copies it makes (they live under its object while
/// put away, and die with its scene). Spawning takes the copy that was put away longest
/// ago, or makes a new one when none is left, places it and activates it; despawning
/// deactivates it and moves it back under the pool. Once enough copies exist, neither
/// makes new objects or allocates. The pool is listed in PoolManager from its set-up to
/// its destruction.
class ObjectPool : public Cloneable<ObjectPool, Component> {
public:
    /// A pool with these settings.
    explicit ObjectPool(ObjectPoolDef def);
    /// Copies the settings only; the copy makes its own copies.
    ObjectPool(const ObjectPool& other);
    /// Leaves the registry.
    ~ObjectPool() override;

    /// The registry name.
    const std::string& PoolName() const { return name_; }
    /// Takes a copy out, placed and active; nullptr without a template or at the limit.
    Transform* Spawn(const SpawnDef& def = {});
    /// Puts a spawned copy back; false (with a warning) when it is not out of this pool.
    bool Despawn(Transform& instance);
    /// Puts every spawned copy back.
    void DespawnAll();
    /// Whether `instance` is a copy of this pool that is out now.
    bool IsSpawned(const Transform& instance) const;
    /// Copies out now.
    int CountSpawned() const { return spawnedCount_; }
    /// Copies put away, ready to spawn.
    int CountDespawned() const { return waiting_; }
    /// Copies made so far.
    int CountCreated() const { return static_cast<int>(instances_.size()); }

    /// Joins the registry and makes the preloaded copies.
    void Awake() override;
    /// Leaves the registry.
    void OnDestroy() override;
    /// Points the template at the copy when the pool is copied along with it.
    void RemapReferences(const CloneMap& map) override;

private:
    friend class PoolManager;
    GameObject* Create(const SpawnDef* placed);
    void Queue(int index);
    int Dequeue();

    std::string name_;
    Ref<const GameObject> prefab_;
    int preload_;
    int limit_;
    PoolManager* manager_ = nullptr; // where it is listed; the manager clears this when it goes first
    std::vector<Ref<GameObject>> instances_;
    std::vector<char> out_;           // per copy: spawned now
    std::unordered_map<const GameObject*, int> index_;
    std::vector<int> ring_;           // put-away copies, oldest first from head_
    size_t head_ = 0;
    int waiting_ = 0;
    int spawnedCount_ = 0;
};

} // namespace engine
