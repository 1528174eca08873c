#include "game/boss/SpinRenderQueueContro.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/TextureRenderer.h"
#include "engine/ui/UITexture.h"

namespace game {

void SpinRenderQueueContro::Awake() { FindRenderer(); }

void SpinRenderQueueContro::FindRenderer() {
    if (found_) return;
    found_ = true;
    engine::GameObject& self = GetGameObject();
    // Each face gets its own copy of what it was given: the queue is this face's, and a
    // template's material (shared by every copy) stays as it is.
    if (auto* r = self.GetComponent<engine::TextureRenderer>()) {
        r->SetSharedMaterial(std::make_shared<engine::Material>(*r->SharedMaterial()));
        worldFace_ = r;
    } else if (auto* w = self.GetComponent<engine::UITexture>()) {
        w->material = w->material ? std::make_shared<engine::UIMaterial>(*w->material) : std::make_shared<engine::UIMaterial>();
        widgetFace_ = w;
    } else {
        engine::Log::Warning("SpinRenderQueueContro: no face renderer on ", self.Name());
    }
}

void SpinRenderQueueContro::SetRenderQueue(int queue) {
    // Asked before its own set-up (an inactive entrance): the renderer is found now.
    FindRenderer();
    if (engine::TextureRenderer* r = worldFace_.Get()) r->SharedMaterial()->renderQueue = queue;
    if (engine::UITexture* w = widgetFace_.Get()) w->material->renderQueue = queue;
}

int SpinRenderQueueContro::RenderQueue() const {
    if (const engine::TextureRenderer* r = worldFace_.Get()) return r->SharedMaterial()->renderQueue;
    if (const engine::UITexture* w = widgetFace_.Get()) return w->material ? w->material->renderQueue : BOTTOM_RENDER_QUEUE;
    return BOTTOM_RENDER_QUEUE;
}

} // namespace game
