#pragma once
// Shakes the battle floor (and the car standing on it) when a stone lands, and settles it
// back at its rest position.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/effects/StoneShake.h"

namespace game {

struct StoneEvents;

class FloorShake : public engine::Cloneable<FloorShake, StoneShake> {
public:
    /// The first one set up.
    inline static engine::Ref<FloorShake> instance;
    /// Where the floor rests between shakes.
    static constexpr engine::Vec3 REST_POSITION{0.0f, -0.55f, 0.0f};

    /// Shakes for every stone that lands on the floor.
    void Watch(StoneEvents& stones);

    void Awake() override;
    void OnDestroy() override;

protected:
    void Jolt(float x, float y) override;
    void Settle() override;
};

} // namespace game
