#pragma once
// The title scene's car: it drives to a random spot between x = −2 and 2, eases in, rolls
// its wheels as it goes, and picks the next spot once it is there.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class StartPlayerContro : public engine::Cloneable<StartPlayerContro, engine::Behaviour> {
public:
    /// Wheel radius in world units, for the rolling angle.
    float carWheelRadius = 0.885f;
    /// Share of the remaining way covered per second.
    float playerMoveSmothing = 2.0f;
    /// Where the car is heading.
    float targetPosX = 0.0f;

    /// Finds the animator and the wheels at the car's usual paths.
    void Awake() override;
    /// Heads for where it stands.
    void Start() override;
    /// One eased step, the wheels rolled by the distance covered.
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::GameObject> leftWheel_;
    engine::Ref<engine::GameObject> rightWheel_;
};

} // namespace game
