#pragma once
// The render order of a spinning boss face: on top of everything while a guide points at
// it, back in its panel's order otherwise (so a panel opened over it covers it). It works
// on the face's own material, made its own at set-up so no other face moves with it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class TextureRenderer; class UITexture; }

namespace game {

class SpinRenderQueueContro : public engine::Cloneable<SpinRenderQueueContro, engine::Behaviour> {
public:
    SpinRenderQueueContro() = default;
    /// A copy finds its own object's renderer.
    SpinRenderQueueContro(const SpinRenderQueueContro& other) : engine::Cloneable<SpinRenderQueueContro, engine::Behaviour>(other) {}

    /// Over every ordinary drawing, widgets included.
    static constexpr int TOP_RENDER_QUEUE = 5000;
    /// The queue of ordinary drawing.
    static constexpr int BOTTOM_RENDER_QUEUE = 3000;

    void SetToTop() { SetRenderQueue(TOP_RENDER_QUEUE); }
    void SetToBottom() { SetRenderQueue(BOTTOM_RENDER_QUEUE); }
    /// The queue the face draws in now.
    int RenderQueue() const;

    /// Finds the face's renderer (a world texture or a texture widget) on its own object.
    void Awake() override;

private:
    void SetRenderQueue(int queue);
    void FindRenderer();

    engine::Ref<engine::TextureRenderer> worldFace_;
    engine::Ref<engine::UITexture> widgetFace_;
    bool found_ = false;
};

} // namespace game
