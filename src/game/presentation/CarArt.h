#pragma once
// The thirteen cars as parts: a skeleton the part animator and the car controller both
// know, built either in the world (the battle and title cars) or as widgets (the previews
// of the car collection). The art is assets/art/car_NN_{body,cannon,wheel}[_dark].svg.
//
//   <car>
//     root
//       Shadow            the ground shadow
//       Body              the body (the recoil moves it); its child Cannon sits behind it
//         Cannon
//       W1/Right-Wheel    the wheels (the saucer's are hover pods)
//       W2/Left-Wheel

#include <memory>
#include <string>

#include "engine/anim/PartAnimator.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game {

/// How one car is put together, in world units with the origin on the ground under the
/// body's centre.
struct CarSkin {
    const char* name = "";     ///< the art's name in the generator ("jeep", "bus", ...)
    float bodyY = 0.0f;        ///< centre of the body above the ground
    engine::Vec2 cannon{};     ///< centre of the cannon from the body's centre
    float wheelRadius = 0.0f;  ///< the wheels (the saucer's hover pods)
    float leftWheelX = 0.0f;   ///< wheel centres
    float rightWheelX = 0.0f;
    float wheelY = 0.0f;       ///< height of the wheel centres above the ground
};

/// Where the parts live.
enum class ECarPartSpace {
    World,  ///< sprite renderers, positions in world units
    Widget, ///< widgets under a UI root, positions in design pixels
};

/// The number of cars.
inline constexpr int CAR_SKIN_COUNT = 13;

/// The look of car `index` (clamped into 0..12).
const CarSkin& CarSkinAt(int index);

/// Sprite name of a part of car `index`: "car_03_body", "car_03_cannon_dark", ...
std::string CarSprite(int index, const char* part, bool dark = false);

/// Builds the parts of car `index` under `car` (see the tree above). World parts draw from
/// `order` up (shadow, cannon, body, wheels); widget parts take depths from `order` up.
void BuildCarParts(engine::Scene& scene, engine::GameObject& car, int index, ECarPartSpace space, int order);

/// The collection's preview animations of car `index`: "set_nor" (the car in its colours,
/// wheels turning and the body breathing) and "set_shadow" (a dark shape, standing still).
std::shared_ptr<const engine::PartAnimationSet> CarPreviewAnimations(int index);

} // namespace game
