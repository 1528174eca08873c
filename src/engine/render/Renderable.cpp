#include "engine/render/Renderable.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Slots go empty on removal and are compacted before the next walk, so a renderable may
// switch itself (or others) off while the list is being walked.
struct RenderList {
    std::vector<Renderable*> items;
    bool holes = false;
};
RenderList& List() {
    static RenderList list;
    return list;
}
} // namespace

Renderable::~Renderable() { Renderable::OnDisable(); }

void Renderable::OnEnable() {
    if (slot_ >= 0) return;
    auto& l = List();
    slot_ = static_cast<int>(l.items.size());
    l.items.push_back(this);
}

void Renderable::OnDisable() {
    if (slot_ < 0) return;
    auto& l = List();
    l.items[static_cast<size_t>(slot_)] = nullptr;
    l.holes = true;
    slot_ = -1;
}

void Renderable::ForEach(const std::function<void(Renderable&)>& fn) {
    auto& l = List();
    if (l.holes) {
        std::erase(l.items, nullptr);
        for (size_t i = 0; i < l.items.size(); ++i) l.items[i]->slot_ = static_cast<int>(i);
        l.holes = false;
    }
    const size_t n = l.items.size();
    for (size_t i = 0; i < n; ++i)
        if (Renderable* r = l.items[i]) fn(*r);
}

size_t Renderable::Count() {
    auto& l = List();
    return static_cast<size_t>(std::count_if(l.items.begin(), l.items.end(), [](Renderable* r) { return r; }));
}

} // namespace engine
