/*
 * Keeps pools in registration order and managers as a chain, each remembering the one that was
 * current before it.
 */
#include "engine/pool/PoolManager.h"

#include <algorithm>

#include "engine/pool/ObjectPool.h"

namespace engine {
namespace {
PoolManager* g_current = nullptr;
} // namespace

PoolManager::PoolManager() : previous_(g_current) { g_current = this; }

PoolManager::~PoolManager() {
    // A pool that outlives the manager sees null and skips Unregister.
    for (ObjectPool* pool : pools_) pool->manager_ = nullptr;
    if (g_current == this) g_current = previous_;
}

PoolManager* PoolManager::Current() { return g_current; }

ObjectPool* PoolManager::Find(std::string_view name) {
    if (!g_current) return nullptr;
    const auto& pools = g_current->pools_;
    // Searching from the back finds the newest of several pools with one name.
    for (auto it = pools.rbegin(); it != pools.rend(); ++it)
        if ((*it)->PoolName() == name) return *it;
    return nullptr;
}

int PoolManager::Count() { return g_current ? static_cast<int>(g_current->pools_.size()) : 0; }

void PoolManager::Register(ObjectPool& pool) {
    pools_.push_back(&pool);
    pool.manager_ = this;
}

void PoolManager::Unregister(ObjectPool& pool) {
    // Erasing keeps the remaining order, which Find relies on.
    std::erase(pools_, &pool);
    pool.manager_ = nullptr;
}

} // namespace engine
