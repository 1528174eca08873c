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

// Each item gets a key of (space, layer, order, index): the index makes every key unique,
// so a plain sort of the keys gives exactly the stable order, and the items are then moved
// once, into their places. A frame has only a few (space, layer) groups (the world, the
// widgets' layers), so the items are dealt into their groups first and each group then
// sorts its (order, index) words alone, one compare each.
void DrawList::SortNow() const {
    sortPending_ = false;
    const size_t n = items_.size();
    if (n < 2) return;
    auto biased = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u); };
    constexpr size_t MAX_GROUPS = 16;
    std::uint64_t groups[MAX_GROUPS];
    size_t groupCount = 0, lastGroup = 0;
    keys_.clear();
    keys_.reserve(n);
    bool inOrder = true;
    for (size_t i = 0; i < n; ++i) {
        const DrawItem& it = items_[i];
        const SortKey k{(std::uint64_t{it.space == EDrawSpace::World ? 0u : 1u} << 32) | biased(it.layer),
                        (biased(it.order) << 32) | static_cast<std::uint64_t>(i)};
        if (i > 0) {
            const SortKey& last = keys_.back();
            if (k.major < last.major || (k.major == last.major && k.minor < last.minor)) inOrder = false;
        }
        keys_.push_back(k);
        if (groupCount <= MAX_GROUPS && (groupCount == 0 || groups[lastGroup] != k.major)) {
            size_t g = 0;
            while (g < groupCount && groups[g] != k.major) ++g;
            if (g == groupCount && groupCount < MAX_GROUPS) groups[groupCount] = k.major;
            if (g == groupCount) ++groupCount; // past MAX_GROUPS: the plain sort below
            lastGroup = g;
        }
    }
    if (inOrder) return;
    sorted_.clear();
    sorted_.reserve(n);
    if (groupCount <= MAX_GROUPS) {
        std::sort(groups, groups + groupCount);
        size_t start[MAX_GROUPS + 1] = {};
        auto rank = [&](std::uint64_t major) { return static_cast<size_t>(std::lower_bound(groups, groups + groupCount, major) - groups); };
        for (const SortKey& k : keys_) ++start[rank(k.major) + 1];
        for (size_t g = 1; g <= groupCount; ++g) start[g] += start[g - 1];
        minors_.resize(n);
        size_t fill[MAX_GROUPS];
        std::copy(start, start + groupCount, fill);
        for (const SortKey& k : keys_) minors_[fill[rank(k.major)]++] = k.minor;
        for (size_t g = 0; g < groupCount; ++g)
            std::sort(minors_.begin() + static_cast<std::ptrdiff_t>(start[g]), minors_.begin() + static_cast<std::ptrdiff_t>(start[g + 1]));
        for (std::uint64_t m : minors_) sorted_.push_back(items_[static_cast<size_t>(m & 0xffffffffu)]);
    } else {
        std::sort(keys_.begin(), keys_.end(),
                  [](const SortKey& a, const SortKey& b) { return a.major != b.major ? a.major < b.major : a.minor < b.minor; });
        for (const SortKey& k : keys_) sorted_.push_back(items_[static_cast<size_t>(k.minor & 0xffffffffu)]);
    }
    items_.swap(sorted_);
}

} // namespace engine
