/*
 * Jitters the main camera at random offsets that shrink to nothing as a timer runs down. Shaking
 * loads the amplitude and the timer, and LateUpdate spends them frame by frame; a new call
 * replaces a shake still running.
 */
#include "game/presentation/effects/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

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

void CameraController::Awake() {
    if (!_instance) _instance = this;
}

void CameraController::OnDestroy() {
    // A later controller that never became the instance must not clear the first one's entry.
    if (_instance == this) _instance.Reset();
}

void CameraController::Shaking(EStoneSizeType size) {
    const float a = ShakeSize(size);
    shakeDir = {a, a, 0.0f};
    currentTime = totalTime = shakeTime = a;
}

void CameraController::Stop() {
    currentTime = 0.0f;
    totalTime = 0.0f;
}

void CameraController::LateUpdate() {
    if (currentTime > 0.0f && totalTime > 0.0f) {
        // Share of the shake left: a large stone's 0.075 amplitude is down to 0.0375 halfway
        // through. The totalTime test above also rules out division by zero.
        const float f = currentTime / totalTime;
        const float ax = f * shakeDir.x, ay = f * shakeDir.y;
        engine::Camera* camera = engine::Camera::Main();
        engine::Transform& target = camera ? camera->GetTransform() : GetTransform();
        target.SetPosition({engine::Random::Range(-ax, ax), engine::Random::Range(-ay, ay), GetTransform().Position().z});
        currentTime -= engine::Time::DeltaTime();
    } else {
        Stop();
    }
}

} // namespace game
