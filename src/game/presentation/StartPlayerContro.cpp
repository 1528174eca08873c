/*
 * Drives a car back and forth by easing it towards a target x and choosing a new random target on
 * arrival. Start makes the car's own x the target, so the first Update moves nothing and picks a
 * real one.
 */
#include "game/presentation/StartPlayerContro.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace game {

using namespace engine;

namespace {
// Depth-first search: tries the path from this transform, then from each child in turn, and
// returns the first match or null.
GameObject* FindEnding(Transform& car, const char* path) {
    // The wheels sit under the skeleton root, however deep the car puts that root.
    if (Transform* t = car.Find(path)) return &t->GetGameObject();
    for (int i = 0; i < car.GetGameObject().ChildCount(); ++i)
        if (GameObject* found = FindEnding(car.GetGameObject().Child(i).GetTransform(), path)) return found;
    return nullptr;
}
} // namespace

void StartPlayerContro::Awake() {
    animator_ = GetGameObject().GetComponentInChildren<Animator>(true);
    leftWheel_ = FindEnding(GetTransform(), "root/W2/Left-Wheel");
    rightWheel_ = FindEnding(GetTransform(), "root/W1/Right-Wheel");
}

void StartPlayerContro::Start() { targetPosX = GetTransform().Position().x; }

void StartPlayerContro::Update() {
    Transform& t = GetTransform();
    const Vec3 p = t.Position();
    // Capped at 1 so a long frame can't overshoot: at 2 per second, a 0.6 s frame would otherwise
    // cover 1.2 times the way.
    const float k = std::min(1.0f, Time::DeltaTime() * playerMoveSmothing);
    const float x = p.x + (targetPosX - p.x) * k;
    t.SetPosition({x, p.y, 0.0f});
    if (carWheelRadius > 0.0f) {
        // Arc length to angle: with radius 0.885, moving 1 unit turns the wheels about 64.7
        // degrees.
        const float degrees = (x - p.x) * 180.0f / (carWheelRadius * std::numbers::pi_v<float>);
        for (const Ref<GameObject>& w : {leftWheel_, rightWheel_})
            if (GameObject* wheel = w.Get()) {
                Transform& wt = wheel->GetTransform();
                wt.SetLocalRotation(wt.LocalRotation() - degrees); // rolling right turns clockwise
            }
    }
    if (std::fabs(x - targetPosX) <= 0.1f) targetPosX = Random::Range(-2.0f, 2.0f);
}

} // namespace game
