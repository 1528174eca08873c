/*
 * Puts a text block into the draw list as one world-space quad, sized from the block's design
 * pixels.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderView.h"

namespace engine {

TextMesh::TextMesh() {
    block_.SetStyle(TextStyle{.fontSize = 40.0f, .bold = true, .effect = ETextEffect::Outline, .effectDistance = 2.0f});
}

// Colour is part of the style, so a new one causes another rasterisation; changing tint does not.
void TextMesh::SetColor(Color c) {
    TextStyle s = block_.Style();
    s.color = c;
    block_.SetStyle(s);
}

void TextMesh::Submit(DrawList& list) {
    const Texture* tex = block_.ForTarget(list.Target());
    if (!tex) return;
    const Transform& t = GetTransform();
    const Vec3 scale = t.LossyScale();
    // Must follow ForTarget, which updates the size: 200 design pixels at characterSize 1.5 give 3
    // units.
    const Vec2 size = block_.DesignSize() / PIXELS_PER_UNIT * characterSize;
    DrawItem item;
    item.space = EDrawSpace::World;
    item.order = sortingOrder;
    item.kind = EDrawKind::Texture;
    item.texture = tex;
    item.center = t.Position().XY();
    item.size = {size.x * scale.x, size.y * scale.y};
    item.rotation = t.Rotation();
    item.color = tint;
    list.Add(item);
}

} // namespace engine
