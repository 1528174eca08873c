#include "engine/ui/UILabel.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

UILabel::UILabel(std::string text, float size) : fontSize(size) { block_.SetText(std::move(text)); }

TextStyle UILabel::CurrentStyle() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.bold = bold;
    s.effect = effect;
    s.effectColor = effectColor;
    s.effectDistance = effectDistance;
    s.alignment = alignment;
    s.wrapWidth = overflow == ELabelOverflow::ResizeHeight ? width : 0.0f;
    // Plain text is rasterised white and tinted when drawn, so colour tweens and button
    // tints cost nothing; an effect has its own colour, so then the glyph colour is baked.
    s.color = effect == ETextEffect::None ? Color{} : Color{color.r, color.g, color.b, 1.0f};
    return s;
}

Vec2 UILabel::SizeFor(const DrawTarget& target) {
    block_.SetStyle(CurrentStyle());
    block_.ForTarget(target);
    return block_.DesignSize();
}

Vec2 UILabel::PrintedSize() {
    const RenderSystem* render = RenderSystem::Current();
    return SizeFor({.pixelScale = render ? render->LastView().mapping.scale : 1.0f, .pixels = false});
}

void UILabel::Prepare(const DrawTarget& target) {
    const Vec2 size = SizeFor(target);
    if (overflow == ELabelOverflow::ResizeFreely) {
        width = size.x;
        height = size.y;
    } else if (overflow == ELabelOverflow::ResizeHeight) {
        height = size.y;
    }
}

void UILabel::Build(DrawList& list, const DrawItem& base) {
    const Texture* tex = block_.ForTarget(list.Target());
    if (!tex) return;
    Vec2 size = block_.DesignSize();
    if (overflow == ELabelOverflow::ShrinkContent && size.x > 0.0f && size.y > 0.0f) {
        const float k = std::min({1.0f, width / size.x, height / size.y});
        size = size * k;
    }
    const Vec2 scale{width != 0.0f ? base.size.x / width : 1.0f, height != 0.0f ? base.size.y / height : 1.0f};
    DrawItem item = base;
    item.kind = EDrawKind::Texture;
    item.texture = tex;
    item.size = {size.x * scale.x, size.y * scale.y};
    if (effect != ETextEffect::None) item.color = {1.0f, 1.0f, 1.0f, base.color.a};
    // Lines sit at the left, centre or right of the rectangle, centred vertically.
    const float slack = base.size.x - item.size.x;
    if (alignment == ETextAlignment::Left) item.center.x -= slack * 0.5f;
    if (alignment == ETextAlignment::Right) item.center.x += slack * 0.5f;
    list.Add(item);
}

} // namespace engine
