#pragma once
// Keyboard and game-controller driving: Left/Right (or A/D) and the left stick or d-pad
// move the car and fire; Space and any face button fire where the car stands. The keys
// act as a finger on the input area, so the battle sees the same presses, drags and
// releases as from a touch.

#include "engine/core/Behaviour.h"

namespace game {

class UserInput;

class DeviceFinger : public engine::Cloneable<DeviceFinger, engine::Behaviour> {
public:
    /// How fast the finger slides under a held key or a full stick, world units per second.
    float fingerSpeed = 9.0f;

    void Awake() override;
    void Update() override;

private:
    UserInput* input = nullptr;
    bool pressing_ = false;
    float x_ = 0.0f;
};

} // namespace game
