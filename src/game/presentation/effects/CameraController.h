#pragma once
// Shakes the main camera when a stone breaks or hits the car.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/EStoneSizeType.h"

namespace game {

/// Amplitude (world units) and length (seconds) of a shake for a stone size; 0 for any
/// other value.
float ShakeSize(EStoneSizeType size);

class CameraController : public engine::Cloneable<CameraController, engine::Behaviour> {
public:
    /// The first one set up.
    inline static engine::Ref<CameraController> _instance;

    engine::Vec3 shakeDir{0.01f, 0.01f, 0.0f};
    float shakeTime = 0.1f;
    float currentTime = 0.0f;
    float totalTime = 0.0f;

    void Shaking(EStoneSizeType size);
    void Stop();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

} // namespace game
