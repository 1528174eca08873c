#pragma once
// The shake a stone's blow gives what it hits: a random offset in a box that shrinks to nothing
// over the shake's length. The camera and the battle floor each say what the offset moves.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/battle/EStoneSizeType.h"

namespace game {

/// Amplitude (world units) and length (seconds) of a shake for a stone size; 0 for any
/// other value.
float ShakeSize(EStoneSizeType size);

class StoneShake : public engine::Behaviour {
public:
    engine::Vec3 shakeDir{0.01f, 0.01f, 0.0f};
    float shakeTime = 0.1f;
    float currentTime = 0.0f;
    float totalTime = 0.0f;

    /// Starts a shake for a stone of `size`, cutting short any shake under way.
    void Shaking(EStoneSizeType size);
    /// Ends the shake; the one shaken settles as it does between shakes.
    void Stop();

    void LateUpdate() override;

protected:
    /// One frame of shaking moved the one shaken by (x, y).
    virtual void Jolt(float x, float y) = 0;
    /// A frame without a shake.
    virtual void Settle() {}
};

} // namespace game
