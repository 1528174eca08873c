#pragma once
/// The registry of pools by name.

#include <string_view>
#include <vector>

namespace engine {

class ObjectPool;

/// Finds the pools of the live scenes by name. Each app owns one manager, which is the
/// current one while that app lives; pools join the current manager when they are set up
/// and leave it when they are destroyed. When two live pools share a name, the newer one
/// is found.
class PoolManager {
public:
    /// A manager that becomes the current one.
    PoolManager();
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;
    /// Lets go of its pools and gives the current place back to the manager before it.
    ~PoolManager();

    /// The current manager, or nullptr.
    static PoolManager* Current();
    /// The pool named `name` in the current manager, or nullptr.
    static ObjectPool* Find(std::string_view name);
    /// Number of pools of the current manager.
    static int Count();

private:
    friend class ObjectPool;
    void Register(ObjectPool& pool);
    void Unregister(ObjectPool& pool);

    std::vector<ObjectPool*> pools_;
    PoolManager* previous_ = nullptr;
};

} // namespace engine
