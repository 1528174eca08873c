#pragma once
/// Finding widgets by path under a panel: the scene contract names them
/// ("Panel-Coin/Label-Number", "Sprite-BottomBg/Container-SpeedUp").

#include <string_view>

#include "engine/core/GameObject.h"

namespace engine {

/// Widget lookup helpers.
class UIFind {
public:
    /// The T on the object at `path` below `root` ("" is `root` itself), active or not;
    /// nullptr when the object or the component is missing.
    template <class T> static T* Get(const GameObject& root, std::string_view path) {
        const GameObject* o = Object(root, path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// The first T on the object at `path` or below it (depth first), active or not.
    template <class T> static T* GetInChildren(const GameObject& root, std::string_view path) {
        const GameObject* o = Object(root, path);
        return o ? o->GetComponentInChildren<T>(true) : nullptr;
    }
    /// The object at `path` below `root` ("" is `root`), or nullptr.
    static GameObject* Object(const GameObject& root, std::string_view path) {
        if (path.empty()) return const_cast<GameObject*>(&root);
        Transform* t = root.GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }
};

} // namespace engine
