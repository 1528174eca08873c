#include "engine/pool/PoolManager.h"

#include <algorithm>
#include <vector>

#include "engine/pool/ObjectPool.h"

namespace engine {
namespace {
std::vector<ObjectPool*>& Pools() {
    static std::vector<ObjectPool*> pools;
    return pools;
}
} // namespace

ObjectPool* PoolManager::Find(std::string_view name) {
    const auto& pools = Pools();
    for (auto it = pools.rbegin(); it != pools.rend(); ++it)
        if ((*it)->PoolName() == name) return *it;
    return nullptr;
}

int PoolManager::Count() { return static_cast<int>(Pools().size()); }

void PoolManager::Register(ObjectPool& pool) { Pools().push_back(&pool); }

void PoolManager::Unregister(ObjectPool& pool) { std::erase(Pools(), &pool); }

} // namespace engine
