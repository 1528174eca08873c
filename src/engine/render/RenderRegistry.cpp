/*
 * Keeps non-owning pointers to the listed renderables and cameras, and writes a back pointer into
 * each object when it joins. A renderable also stores its slot, so removal is a single write and
 * the gap is closed when the next walk starts. Cameras are erased at once, and their list order
 * decides which one is the main camera.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"

namespace engine {

RenderRegistry::~RenderRegistry() {
    for (Renderable* r : items_)
        if (r) {
            r->registry_ = nullptr;
            r->slot_ = -1;
        }
    for (Camera* c : cameras_) c->registry_ = nullptr;
}

void RenderRegistry::Add(Renderable& r) {
    r.registry_ = this;
    r.slot_ = static_cast<int>(items_.size());
    items_.push_back(&r);
}

void RenderRegistry::Remove(Renderable& r) {
    // Erasing here would shift entries under a ForEach in progress, so the slot is only emptied.
    items_[static_cast<std::size_t>(r.slot_)] = nullptr;
    holes_ = true;
    r.registry_ = nullptr;
    r.slot_ = -1;
}

void RenderRegistry::ForEach(const std::function<void(Renderable&)>& fn) {
    if (holes_) {
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slot_ = static_cast<int>(i);
        holes_ = false;
    }
    // Renderables added by `fn` land past `n` and wait for the next walk.
    const std::size_t n = items_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Renderable* r = items_[i]) fn(*r);
}

std::size_t RenderRegistry::Count() const {
    return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [](Renderable* r) { return r; }));
}

void RenderRegistry::Add(Camera& c) {
    c.registry_ = this;
    cameras_.push_back(&c);
}

void RenderRegistry::Remove(Camera& c) {
    std::erase(cameras_, &c);
    c.registry_ = nullptr;
}

Camera* RenderRegistry::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

} // namespace engine
