#pragma once
// Shakes the main camera when a stone breaks or hits the car.

#include "engine/core/Ref.h"
#include "game/presentation/effects/StoneShake.h"

namespace game {

struct StoneEvents;

class CameraController : public engine::Cloneable<CameraController, StoneShake> {
public:
    /// The first one set up.
    inline static engine::Ref<CameraController> _instance;

    /// Shakes for every stone that breaks or reaches the car with its body.
    void Watch(StoneEvents& stones);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Jolt(float x, float y) override;
};

} // namespace game
