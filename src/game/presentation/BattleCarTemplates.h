#pragma once
// The thirteen battle cars: copies of the scene's own car (its controller, colliders,
// animator, recoil and whatever else the car's builder put on it), each dressed in one
// car's art and proportions.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace game {

/// One template per car index, copied from `car` (a live car or a template) and kept out
/// of play under a template of their own.
std::vector<engine::Ref<engine::GameObject>> MakeBattleCarTemplates(engine::Scene& scene, const engine::GameObject& car);

/// Puts car `index`'s art and proportions on a car built by the car's builder: the
/// sprites and places of its shadow, wheels, body and cannon, the muzzle, the colliders and
/// the rolling radius.
void WearCarSkin(engine::GameObject& car, int index);

} // namespace game
