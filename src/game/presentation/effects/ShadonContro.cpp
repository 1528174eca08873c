/*
 * Keeps a sprite at the fixed height posY under a moving point. Each UpdateShadowPos call copies
 * the point's x, keeps the sprite's own z and passes the height above posY to UpdateAlpha.
 */
#include "game/presentation/effects/ShadonContro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ShadonContro::Awake() {
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void ShadonContro::SetScale(EStoneSizeType size) {
    float s = 0.0f;
    switch (size) {
    case EStoneSizeType::E_Small: s = 0.3f; break;
    case EStoneSizeType::E_Center: s = 0.5f; break;
    case EStoneSizeType::E_Large: s = 0.7f; break;
    case EStoneSizeType::E_Huge: s = 1.0f; break;
    default: return;
    }
    GetTransform().SetLocalScale({s, s, 0.0f});
}

void ShadonContro::UpdateShadowPos(engine::Vec2 position) {
    engine::Transform& t = GetTransform();
    t.SetPosition({position.x, posY, t.Position().z});
    UpdateAlpha(position.y - posY);
}

void ShadonContro::UpdateAlpha(float height) {
    if (!spriteRenderer) return;
    engine::Color c = spriteRenderer->GetColor();
    // Fades in a straight line: height 3 gives alpha 0.5, and 6 or more gives 0. The clamp holds
    // points below the line at 1.
    c.a = engine::Clamp01(1.0f - height / 6.0f);
    spriteRenderer->SetColor(c);
}

} // namespace game
