#pragma once
// Two small geometry helpers the stones use while they roll in from the side of the field.
// The game manager inherits them, so GamePoorManager::MoveTo names the same function.

#include "engine/core/Math.h"

namespace engine { class GameObject; }

namespace game {

struct StepMover {
    /// One step of a straight move along one axis; true on the step that reaches the target.
    static bool MoveTo(engine::GameObject& object, engine::Vec2 target, float speed, bool isVertical);
    /// The point at `length` from `center` on the line through `pos` and `center`.
    static engine::Vec2 CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length, bool isPositive);
    static engine::Vec2 CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length);
};

} // namespace game
