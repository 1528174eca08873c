#pragma once
// A stone's shadow on the ground line: follows its stone's x and fades as it rises.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/battle/EStoneSizeType.h"

namespace engine { class SpriteRenderer; }

namespace game {

class ShadonContro : public engine::Cloneable<ShadonContro, engine::Behaviour> {
public:
    float posY = -4.7f;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void SetScale(EStoneSizeType size);
    void UpdateShadowPos(engine::Vec2 position);
    void UpdateAlpha(float height);

    void Awake() override;
};

} // namespace game
