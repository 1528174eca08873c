#pragma once
// A wheel of the car: turns as the car rolls.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class Wheel : public engine::Cloneable<Wheel, engine::Behaviour> {
public:
    /// Turns the wheel by `angle` degrees about `axis` in its own frame (the game is flat:
    /// only the z part of the axis turns it, −z clockwise).
    void RotateTo(engine::Vec3 axis, float angle);
};

} // namespace game
