/*
 * Shaking arms a countdown; LateUpdate hands Jolt a random offset each frame until it runs out,
 * then calls Stop on every idle frame, which is how Settle keeps running between shakes.
 */
#include "game/presentation/effects/StoneShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

float ShakeSize(EStoneSizeType size) {
    switch (size) {
    case EStoneSizeType::E_Small: return 0.035f;
    case EStoneSizeType::E_Center: return 0.055f;
    case EStoneSizeType::E_Large: return 0.075f;
    case EStoneSizeType::E_Huge: return 0.092f;
    }
    return 0.0f;
}

void StoneShake::Shaking(EStoneSizeType size) {
    const float a = ShakeSize(size);
    shakeDir = {a, a, 0.0f};
    currentTime = totalTime = shakeTime = a;
}

void StoneShake::Stop() {
    currentTime = 0.0f;
    totalTime = 0.0f;
    Settle();
}

void StoneShake::LateUpdate() {
    if (currentTime > 0.0f && totalTime > 0.0f) {
        // Falls from 1 towards 0: for a huge stone with 0.046 s of 0.092 s left it is 0.5, so x
        // lies within 0.046 either way.
        const float f = currentTime / totalTime;
        const float ax = f * shakeDir.x, ay = f * shakeDir.y;
        // x is drawn before y, so a seeded run shakes the same way every time.
        const float x = engine::Random::Range(-ax, ax);
        const float y = engine::Random::Range(-ay, ay);
        Jolt(x, y);
        currentTime -= engine::Time::DeltaTime();
    } else {
        Stop();
    }
}

} // namespace game
