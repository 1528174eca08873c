/*
 * Builds one animator controller, on the first call, and hands the same one to every caller. It
 * has two looping states joined by a single bool that each button sets on its own Animator.
 */
#include "game/ui/upgrade/ShakeAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "game/SceneContract.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> ShakeAnimatorController() {
    using engine::EAnimatedProperty;
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        // Idle holds the rest pose, so a button that stops shaking mid-wobble stands straight.
        auto idle = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "Idle", .length = 0.1f, .loop = true});
        // Idle must set the same three properties that Shake moves, or a button leaving Shake
        // could keep a tilt or a larger size.
        idle->Curve("", EAnimatedProperty::Rotation, {{0.0f, 0.0f}})
            .Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}})
            .Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}});
        // A short wobble, then a rest, so the button draws the eye without getting tiring.
        auto shake = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "Shake", .length = 1.4f, .loop = true});
        // The movement takes 0.4 s and the rest fills the remaining 1.0 s of the 1.4 s loop. First
        // and last keys are equal, so the loop restarts without a jump.
        shake->Curve("", EAnimatedProperty::Rotation,
                     {{0.0f, 0.0f}, {0.08f, 5.0f}, {0.16f, -5.0f}, {0.24f, 4.0f}, {0.32f, -3.0f}, {0.4f, 0.0f}, {1.4f, 0.0f}})
            .Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}, {0.2f, 1.07f}, {0.4f, 1.0f}, {1.4f, 1.0f}})
            .Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.2f, 1.07f}, {0.4f, 1.0f}, {1.4f, 1.0f}});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddBool(contract::UPGRADE_SHAKE_PARAM)
            .AddState("Idle", idle)
            .AddState("Shake", shake)
            .AddTransition({.from = "Idle", .to = "Shake", .conditions = {{contract::UPGRADE_SHAKE_PARAM}}})
            .AddTransition({.from = "Shake", .to = "Idle",
                            .conditions = {{contract::UPGRADE_SHAKE_PARAM, engine::EConditionMode::IfNot}}});
        // Handed out as const because a change would reach every button that shares it.
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

} // namespace game
