#pragma once
// On the car's parent: raises the car for the menu and lowers it into battle position
// through the "MoveUp" and "MoveDown" animation triggers.

#include "engine/core/Behaviour.h"

namespace engine { class Animator; }

namespace game {

class BattleFloorController : public engine::Cloneable<BattleFloorController, engine::Behaviour> {
public:
    engine::Animator* carParentAnimator = nullptr;

    void MoveUp();
    void MoveDown();

    void Awake() override;
    void Start() override;
};

} // namespace game
