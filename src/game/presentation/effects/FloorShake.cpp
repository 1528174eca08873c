/*
 * Turns a stone's size into one number that sets both the reach and the length of a shake.
 * LateUpdate then adds random offsets that shrink with the time left, and once no time is left it
 * calls Stop every frame to ease the floor home.
 */
#include "game/presentation/effects/FloorShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/presentation/effects/CameraController.h"

namespace game {

void FloorShake::Awake() {
    if (!instance) instance = this;
}

void FloorShake::OnDestroy() {
    if (instance == this) instance.Reset();
}

void FloorShake::Shaking(EStoneSizeType size) {
    const float a = ShakeSize(size);
    shakeDir = {a, a, 0.0f};
    currentTime = totalTime = shakeTime = a;
}

void FloorShake::Stop() {
    currentTime = 0.0f;
    totalTime = 0.0f;
    engine::Transform& t = GetTransform();
    // Covers a share of the remaining way: 0.1 at 0.02 s a frame. The clamp keeps frames over 0.2
    // s from overshooting.
    t.SetLocalPosition(engine::Lerp(t.LocalPosition(), REST_POSITION, engine::Clamp01(engine::Time::DeltaTime() * 5.0f)));
}

void FloorShake::LateUpdate() {
    if (currentTime > 0.0f && totalTime > 0.0f) {
        const float f = currentTime / totalTime;
        const float ax = f * shakeDir.x, ay = f * shakeDir.y;
        engine::Transform& t = GetTransform();
        // Offsets add to the current position, so the floor wanders until Stop draws it back.
        t.SetLocalPosition(t.LocalPosition() + engine::Vec3{engine::Random::Range(-ax, ax), engine::Random::Range(-ay, ay), 0.0f});
        currentTime -= engine::Time::DeltaTime();
    } else {
        Stop();
    }
}

} // namespace game
