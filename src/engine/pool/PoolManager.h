#pragma once
/// The registry of pools by name.

#include <string_view>

namespace engine {

class ObjectPool;

/// Finds the pools of the live scenes by name. Pools join when they are set up and leave
/// when they are destroyed; when two live pools share a name, the newer one is found.
class PoolManager {
public:
    /// The pool named `name`, or nullptr.
    static ObjectPool* Find(std::string_view name);
    /// Number of pools listed.
    static int Count();

private:
    friend class ObjectPool;
    static void Register(ObjectPool& pool);
    static void Unregister(ObjectPool& pool);
};

} // namespace engine
