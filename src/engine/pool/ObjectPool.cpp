/*
 * Recycles copies of a template by slot number. A slot is a position in instances_ and out_, which
 * grow together in Create and never shrink, so it stays valid for the pool's life; index_ leads
 * from an object back to its slot. Spawn takes the oldest waiting slot from the ring or adds one,
 * and Despawn queues it again. A slot whose copy has died leaves the ring when Spawn meets it.
 */
#include "engine/pool/ObjectPool.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/pool/PoolManager.h"

namespace engine {

// Negative settings become 0, so a limit of -1 means no limit, not a pool that can make nothing.
ObjectPool::ObjectPool(ObjectPoolDef def)
    : name_(std::move(def.name)), prefab_(def.prefab), preload_(std::max(def.preload, 0)), limit_(std::max(def.limit, 0)) {}

ObjectPool::ObjectPool(const ObjectPool& other)
    : Cloneable(other), name_(other.name_), prefab_(other.prefab_), preload_(other.preload_), limit_(other.limit_) {}

ObjectPool::~ObjectPool() {
    if (manager_) manager_->Unregister(*this);
}

void ObjectPool::Awake() {
    if (!manager_) {
        if (PoolManager* manager = PoolManager::Current()) manager->Register(*this);
        else Log::Warning("pool '", name_, "' has no pool manager; it cannot be found by name");
    }
    if (!prefab_) {
        Log::Error("pool '", name_, "' has no template; it will spawn nothing");
        return;
    }
    instances_.reserve(static_cast<size_t>(preload_));
    // Preloaded copies count towards the limit: preload 10 with limit 4 makes 4, and Spawn can
    // then only reuse those.
    for (int i = 0; i < preload_ && (limit_ == 0 || CountCreated() < limit_); ++i) {
        GameObject* copy = Create(nullptr);
        if (!copy) break;
        copy->SetActive(false);
        Queue(static_cast<int>(instances_.size()) - 1);
    }
}

void ObjectPool::OnDestroy() {
    // Unregister clears manager_, so the destructor finds nothing left to do.
    if (manager_) manager_->Unregister(*this);
}

void ObjectPool::RemapReferences(const CloneMap& map) { map.Remap(prefab_); }

GameObject* ObjectPool::Create(const SpawnDef* placed) {
    const GameObject* prefab = prefab_.Get();
    if (!prefab) {
        Log::Error("pool '", name_, "' has no template");
        return nullptr;
    }
    InstantiateDef def{.parent = &GetTransform()};
    if (placed) {
        def = {.parent = placed->parent ? placed->parent : &GetTransform(),
               .placed = true,
               .position = placed->position,
               .rotation = placed->rotation};
    }
    GameObject& copy = GetGameObject().GetScene().Instantiate(*prefab, def);
    const int index = static_cast<int>(instances_.size());
    instances_.emplace_back(&copy);
    out_.push_back(0);
    index_[&copy] = index; // an address may repeat one of a copy that died
    return &copy;
}

// A ring of indices, grown only when every copy is waiting at once, which can happen only
// right after a new copy was made; a warm pool never reallocates it.
void ObjectPool::Queue(int index) {
    // An empty ring counts as full (0 == 0), so it gets 4 places before the modulo below could
    // divide by zero. Copying from head_ undoes the wrap: with 4 places and head_ at 3, old places
    // 3, 0, 1, 2 become 0 to 3.
    if (static_cast<size_t>(waiting_) == ring_.size()) {
        std::vector<int> grown(std::max<size_t>(4, ring_.size() * 2));
        for (int i = 0; i < waiting_; ++i) grown[static_cast<size_t>(i)] = ring_[(head_ + static_cast<size_t>(i)) % ring_.size()];
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + static_cast<size_t>(waiting_)) % ring_.size()] = index;
    ++waiting_;
}

// Needs waiting_ above 0, which Spawn checks first: an unused ring has size 0 and the modulo would
// divide by it.
int ObjectPool::Dequeue() {
    const int index = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    --waiting_;
    return index;
}

Transform* ObjectPool::Spawn(const SpawnDef& def) {
    GameObject* object = nullptr;
    int index = -1;
    // A copy may have died meanwhile (destroyed with a parent it was spawned under).
    while (waiting_ > 0 && !object) {
        index = Dequeue();
        object = instances_[static_cast<size_t>(index)].Get();
    }
    Transform* parent = def.parent ? def.parent : &GetTransform();
    if (object) {
        Transform& t = object->GetTransform();
        if (t.Parent() != parent) t.SetParent(parent, false);
        t.SetPosition(def.position);
        t.SetRotation(def.rotation);
        object->SetActive(true);
    } else {
        // Slots of dead copies still count, so losing a copy makes no room under the limit.
        if (limit_ > 0 && CountCreated() >= limit_) {
            Log::Warning("pool '", name_, "' is at its limit of ", limit_, " copies");
            return nullptr;
        }
        object = Create(&def);
        if (!object) return nullptr;
        index = static_cast<int>(instances_.size()) - 1;
        object->SetActive(true);
    }
    out_[static_cast<size_t>(index)] = 1;
    ++spawnedCount_;
    return &object->GetTransform();
}

bool ObjectPool::Despawn(Transform& instance) {
    const auto it = index_.find(&instance.GetGameObject());
    // A matching address is not enough: the copy in that slot may be dead and its address reused
    // by an unrelated object, so the slot's live reference must match too.
    if (it == index_.end() || instances_[static_cast<size_t>(it->second)].Get() != &instance.GetGameObject()) {
        Log::Warning("pool '", name_, "': '", instance.GetGameObject().Name(), "' is not one of its copies");
        return false;
    }
    const int index = it->second;
    if (!out_[static_cast<size_t>(index)]) {
        Log::Warning("pool '", name_, "': '", instance.GetGameObject().Name(), "' is already put away");
        return false;
    }
    // The mark goes first and the slot is queued last, so a call made during deactivation can
    // neither put this copy away twice nor spawn it half-way.
    out_[static_cast<size_t>(index)] = 0;
    --spawnedCount_;
    instance.GetGameObject().SetActive(false);
    if (instance.Parent() != &GetTransform()) instance.SetParent(&GetTransform(), false);
    Queue(index);
    return true;
}

void ObjectPool::DespawnAll() {
    for (size_t i = 0; i < instances_.size(); ++i)
        if (out_[i])
            if (GameObject* o = instances_[i].Get()) Despawn(o->GetTransform());
}

bool ObjectPool::IsSpawned(const Transform& instance) const {
    const auto it = index_.find(&instance.GetGameObject());
    return it != index_.end() && instances_[static_cast<size_t>(it->second)].Get() == &instance.GetGameObject() &&
           out_[static_cast<size_t>(it->second)];
}

} // namespace engine
