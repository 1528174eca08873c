/*
 * Turns a textured object into at most one world-space draw item per Submit, from its own
 * settings, its material and its transform.
 */
#include "engine/render/TextureRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

TextureRenderer::TextureRenderer(const TextureRendererDef& def)
    : material_(def.material ? def.material : std::make_shared<Material>()), size_(def.size), color_(def.color),
      sortingOrder_(def.sortingOrder), circleMask_(def.circleMask) {}

void TextureRenderer::SetSharedMaterial(MaterialPtr material) {
    // Null is replaced because MainTexture and Submit dereference the material unchecked.
    material_ = material ? std::move(material) : std::make_shared<Material>();
}

void TextureRenderer::Submit(DrawList& list) {
    const TexturePtr& tex = MainTexture();
    const Color color = color_ * material_->color;
    if (!visible_ || !tex || !tex->Drawable() || color.a <= 0.0f) return;
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    DrawItem item;
    item.space = EDrawSpace::World;
    item.order = sortingOrder_;
    // Relative to the default queue: a material 5 above it gives layer 5.
    item.layer = material_->renderQueue - RENDER_QUEUE_DEFAULT;
    item.kind = EDrawKind::Texture;
    // A bare pointer shares no ownership, so the override or material must keep the texture alive
    // until the list is drawn.
    item.texture = tex.get();
    item.center = t.Position().XY();
    item.size = {size_.x * scale.x, size_.y * scale.y};
    item.rotation = t.Rotation();
    item.color = color;
    item.circleMask = circleMask_;
    list.Add(item);
}

} // namespace engine
