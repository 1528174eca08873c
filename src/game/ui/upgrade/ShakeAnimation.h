#pragma once
// The animation of the upgrade panel's pay and advertisement buttons: a still pose, and a
// wobble that calls for a tap while the bool parameter "Shake" is on.

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game {

/// Shared by every button that shakes; states "Idle" and "Shake".
std::shared_ptr<const engine::AnimatorController> ShakeAnimatorController();

} // namespace game
