/*
 * Adds at most one quad per texture widget: its own picture wins, then the material's texture,
 * then the material's sprite; with none of these it draws nothing.
 */
#include "engine/ui/UITexture.h"

namespace engine {

TexturePtr UITexture::MainTexture() const {
    if (mainTexture_) return mainTexture_;
    return material ? material->mainTexture : nullptr;
}

void UITexture::Build(DrawList& list, const DrawItem& base) {
    DrawItem item = base;
    if (material) {
        item.color = item.color * material->tint;
        // The layer is relative to the default queue: a material at RENDER_QUEUE_DEFAULT + 5 lands
        // in layer 5.
        item.layer = material->renderQueue - RENDER_QUEUE_DEFAULT;
    }
    item.uv = uvRect;
    item.circleMask = circleMask;
    if (const TexturePtr tex = MainTexture()) {
        item.kind = EDrawKind::Texture;
        item.texture = tex.get(); // kept alive by this widget (or its material) until drawn
    } else if (material && material->sprite != 0) {
        item.kind = EDrawKind::Sprite;
        item.sprite = material->sprite;
    } else {
        return;
    }
    list.Add(item);
}

} // namespace engine
