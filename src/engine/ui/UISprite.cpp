/*
 * Turns an interned sprite id and a few display settings into at most one draw item, built on the
 * base item the widget supplies.
 */
#include "engine/ui/UISprite.h"

namespace engine {

UISprite::UISprite(std::string_view spriteName, float w, float h) {
    SetSpriteName(spriteName);
    width = w;
    height = h;
}

std::string_view UISprite::SpriteName() const { return engine::SpriteName(sprite_); }

// Id 0 means no sprite, and Build adds nothing for it.
void UISprite::SetSpriteName(std::string_view name) { sprite_ = name.empty() ? 0 : InternSprite(name); }

void UISprite::Build(DrawList& list, const DrawItem& base) {
    if (sprite_ == 0) return;
    // A filled sprite at 0 or below adds no item at all.
    if (type == ESpriteType::Filled && Clamp01(fillAmount) <= 0.0f) return;
    DrawItem item = base;
    item.kind = EDrawKind::Sprite;
    item.sprite = sprite_;
    if (type == ESpriteType::Sliced)
        for (int i = 0; i < 4; ++i) item.slice[i] = border[i];
    if (type == ESpriteType::Filled) {
        item.fill = fillMethod;
        item.fillAmount = Clamp01(fillAmount);
        item.fillClockwise = !invert;
    }
    list.Add(item);
}

} // namespace engine
