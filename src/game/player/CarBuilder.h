#pragma once
// The car as parts: a shadow, two wheels, a body and a cannon with the emit point at its
// mouth, on the skeleton paths the car controller looks for, plus its animator and
// colliders. A car's look is only sprite names, so other cars are the same build with
// other art.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class AnimatorController;
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

/// The pictures and proportions of one car.
struct CarLook {
    std::string body = "car_body";
    std::string cannon = "car_cannon";
    std::string wheel = "car_wheel";
    std::string shadow = "car_shadow";
    float wheelRadius = 0.32f;     ///< world units; the rolling angle follows it
    float wheelSpacing = 0.8f;     ///< distance between the two axles
    engine::Vec2 bodyOffset{0.0f, 0.39f};  ///< body centre above the axles
    engine::Vec2 cannonOffset{0.0f, 0.94f}; ///< cannon centre above the body centre
    float cannonScale = 0.85f;
    float muzzleY = 0.75f;         ///< emit point above the cannon centre, in cannon units
};

/// Length of one shoot cycle, seconds: one volley per cycle. At the top animation speed (2)
/// that is 16 volleys a second, so from a fire rate of 16 on the bullets per second equal
/// the fire rate (each volley holds rate / 16 bullets on average). Below 16 the speed
/// 0.7 + 0.1 × (rate − 1) gives 4.8 + 0.8 × rate volleys of one bullet a second (7.2 at
/// the starting rate 3, 14.4 at 12, 16.8 at 15).
inline constexpr float SHOOT_CLIP_SECONDS = 0.125f;
/// The recoil each shoot event asks for (both halves), short enough to finish inside the
/// fastest cycle.
inline constexpr float RECOIL_SECONDS = 0.05f;
/// One to-and-fro of the menu drive, seconds.
inline constexpr float DRIVE_CLIP_SECONDS = 4.0f;
/// How far the floor raises the car for the menu, and how long the move takes.
inline constexpr float MENU_LIFT = 1.0f;
inline constexpr float LIFT_SECONDS = 0.45f;

/// The car's state machine: "Drive" (menu drive with the two direction events) and
/// "Shoot" (the recoil event), switched by the bool "shoot".
std::shared_ptr<const engine::AnimatorController> CarAnimatorController();
/// The floor's state machine: "MoveUp"/"MoveDown" triggers raise and lower its child "CarLift".
std::shared_ptr<const engine::AnimatorController> FloorAnimatorController();

/// Gives `car` (an empty object or template) the parts, components and colliders of a car
/// with `look`. The car is its own "Player"-tagged object; call PlayerController's
/// InitComponents afterwards when it is already live.
void DressCar(engine::Scene& scene, engine::GameObject& car, const CarLook& look);

} // namespace game
