#include "engine/render/DrawList.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace engine {
namespace {
struct SpriteNames {
    std::unordered_map<std::string, SpriteId> ids;
    std::vector<std::string> names{""};
};
// Process-wide on purpose: an id is only a number for a name, and code keeps ids in
// constants and templates that outlive any one app, so a name must give the same id in
// every app. It holds no art (that belongs to each render service's SpriteLibrary) and
// grows only with distinct names.
SpriteNames& Names() {
    static SpriteNames names;
    return names;
}
} // namespace

SpriteId InternSprite(std::string_view name) {
    if (name.empty()) return 0;
    auto& n = Names();
    auto it = n.ids.find(std::string(name));
    if (it != n.ids.end()) return it->second;
    const auto id = static_cast<SpriteId>(n.names.size());
    n.names.emplace_back(name);
    n.ids.emplace(std::string(name), id);
    return id;
}

std::string_view SpriteName(SpriteId id) {
    auto& n = Names();
    return id < n.names.size() ? std::string_view(n.names[id]) : std::string_view{};
}

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.space != b.space) return a.space == EDrawSpace::World;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order < b.order;
    });
}

} // namespace engine
