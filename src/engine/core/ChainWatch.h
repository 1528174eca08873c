#pragma once
/// Keeps a look-up made along an object's parent chain (its panel, its root, the alphas
/// above it) until the chain changes. It remembers each object from the start up to the
/// root with its structure revision; the chain is unchanged while every object is still
/// there, in the same order, with the same revision. Checking costs one comparison per
/// level and no component search.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ChainWatch {
public:
    ChainWatch() = default;
    /// A copy watches nothing: it belongs to another object and must look again.
    ChainWatch(const ChainWatch&) {}
    ChainWatch& operator=(const ChainWatch&) {
        links_.clear();
        return *this;
    }

    /// True when the chain from `from` up is the one last recorded.
    bool Unchanged(const GameObject& from) const {
        std::size_t i = 0;
        for (const GameObject* o = &from; o; o = o->Parent(), ++i)
            if (i == links_.size() || links_[i].object != o || links_[i].revision != o->StructureRevision()) return false;
        return i == links_.size();
    }
    /// Records the chain from `from` up, as it is now.
    void Record(const GameObject& from) {
        links_.clear();
        for (const GameObject* o = &from; o; o = o->Parent()) links_.push_back({o, o->StructureRevision()});
    }

private:
    struct Link {
        const GameObject* object;
        std::uint32_t revision;
    };
    std::vector<Link> links_;
};

} // namespace engine
