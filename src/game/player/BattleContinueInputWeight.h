#pragma once
// A tap area that goes back to the scene the splash screen opens.

#include "engine/core/Behaviour.h"

namespace engine { class BoxCollider2D; }

namespace game {

class BattleContinueInputWeight : public engine::Cloneable<BattleContinueInputWeight, engine::Behaviour> {
public:
    engine::BoxCollider2D* boxCollider = nullptr;

    void EnableInput();

    void Awake() override;
    void OnMouseDown() override;
    const engine::MessageMap& Messages() const override;
};

} // namespace game
