/*
 * Adds to the current local rotation: axis.z -1 with angle 30 turns it by -30.
 */
#include "game/player/Wheel.h"

#include "engine/core/Transform.h"

namespace game {

void Wheel::RotateTo(engine::Vec3 axis, float angle) {
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() + axis.z * angle);
}

} // namespace game
