#pragma once
// Shakes the battle floor (and the car standing on it) when a stone lands, and settles it
// back at its rest position.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/battle/EStoneSizeType.h"

namespace game {

class FloorShake : public engine::Cloneable<FloorShake, engine::Behaviour> {
public:
    /// The first one set up.
    inline static engine::Ref<FloorShake> instance;
    /// Where the floor rests between shakes.
    static constexpr engine::Vec3 REST_POSITION{0.0f, -0.55f, 0.0f};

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
