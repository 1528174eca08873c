/*
 * Lists renderables with the current render service, and delists them through registry_, whichever
 * service is current by then.
 */
#include "engine/render/Renderable.h"

#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Derived parts are already destroyed here, so their OnDisable overrides cannot run.
Renderable::~Renderable() { Renderable::OnDisable(); }

void Renderable::OnEnable() {
    // Enabling twice adds no second entry, even under a different current service.
    if (registry_) return;
    if (RenderSystem* render = RenderSystem::Current()) render->Registry().Add(*this);
}

void Renderable::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

void Renderable::ForEach(const std::function<void(Renderable&)>& fn) {
    if (RenderSystem* render = RenderSystem::Current()) render->Registry().ForEach(fn);
}

size_t Renderable::Count() {
    const RenderSystem* render = RenderSystem::Current();
    return render ? render->Registry().Count() : 0;
}

} // namespace engine
