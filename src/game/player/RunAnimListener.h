#pragma once
// Hears the direction events of the car's menu drive animation and tells the car which way
// to drift.

#include "engine/core/Behaviour.h"

namespace game {

class RunAnimListener : public engine::Cloneable<RunAnimListener, engine::Behaviour> {
public:
    void WillMoveLeft();
    void WillMoveRight();
    const engine::MessageMap& Messages() const override;
};

} // namespace game
