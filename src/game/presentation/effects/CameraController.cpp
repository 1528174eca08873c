#include "game/presentation/effects/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/StoneEvents.h"

namespace game {

void CameraController::Awake() {
    if (!_instance) _instance = this;
}

void CameraController::Watch(StoneEvents& stones) {
    stones.broken.Subscribe(this, [this](const StoneBroken& broken) { Shaking(broken.size); });
    stones.carHit.Subscribe(this, [this](const CarHit& hit) {
        if (hit.byBody) Shaking(hit.size);
    });
}

void CameraController::OnDestroy() {
    // A later controller that never became the instance must not clear the first one's entry.
    if (_instance == this) _instance.Reset();
}

// The camera is put at the offset itself, not moved by it, so a shake cannot walk it away.
void CameraController::Jolt(float x, float y) {
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform& target = camera ? camera->GetTransform() : GetTransform();
    target.SetPosition({x, y, GetTransform().Position().z});
}

} // namespace game
