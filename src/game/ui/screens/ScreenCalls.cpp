/*
 * Gives the screens short calls into the rest of the game, most of which do nothing when their
 * target is absent. The bridge, the battle and the sound player are looked up on every call, so no
 * stale pointer is kept here. The one thing kept is the shake controller: it is built on first
 * use, AddShake hands it to each button's animator, and SetShake then switches the wiggle through
 * a bool.
 */
#include "game/ui/screens/ScreenCalls.h"


#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/SceneContract.h"
#include "game/SoundPlayer.h"
#include "game/battle/BattleManager.h"
#include "game/platform/NativePlantformCallHelper.h"

namespace game::screens {

NativePlantformCallHelper* Bridge() { return NativePlantformCallHelper::_instance.Get(); }

BattleManager* FindBattle() {
    engine::GameObject* object = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
    return object ? object->GetComponent<BattleManager>() : nullptr;
}

void PlaySound(const char* name, float volume) {
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayNormalSound(name, volume);
}

void LogEvent(const std::string& name, const std::string& value) {
    if (NativePlantformCallHelper* bridge = Bridge()) bridge->LogEvent(name, value);
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::shared_ptr<const engine::AnimatorController> ShakeController() {
    // The static initializer runs once, so all buttons share one controller; it is const because a
    // change would show on every one of them.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::EAnimatedProperty;
        auto idle = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "idle", .length = 0.1f, .loop = true});
        // One key at 1 on each axis brings the button back to normal size when the wiggle is
        // switched off in the middle of a swing.
        idle->Curve("", EAnimatedProperty::ScaleX, {{0.0f, 1.0f}}).Curve("", EAnimatedProperty::ScaleY, {{0.0f, 1.0f}});
        // A quick double nudge, then a rest: noticeable without pulling the eye all the time.
        auto shake = std::make_shared<engine::AnimationClip>(engine::AnimationClip{.name = "shake", .length = 1.4f, .loop = true});
        // The movement takes 0.5 s of the 1.4 s clip and the remaining 0.9 s is rest. The first
        // and last keys are both 1, so the loop has no jump.
        const std::initializer_list<engine::Keyframe> wobble = {
            {0.0f, 1.0f}, {0.12f, 1.08f}, {0.24f, 0.97f}, {0.36f, 1.06f}, {0.5f, 1.0f}, {1.4f, 1.0f}};
        // Height moves against width at the same key times: at 0.12 s the button is 1.08 wide and
        // 0.95 high. Change the times in both lists together.
        const std::initializer_list<engine::Keyframe> squash = {
            {0.0f, 1.0f}, {0.12f, 0.95f}, {0.24f, 1.04f}, {0.36f, 0.97f}, {0.5f, 1.0f}, {1.4f, 1.0f}};
        shake->Curve("", EAnimatedProperty::ScaleX, wobble).Curve("", EAnimatedProperty::ScaleY, squash);
        auto c = std::make_shared<engine::AnimatorController>();
        // The bool's name must match the one SetShake writes.
        c->AddBool("Shake")
            .AddState("Idle", idle)
            .AddState("Shake", shake)
            .AddTransition({.from = "Idle", .to = "Shake", .conditions = {{"Shake"}}})
            .AddTransition({.from = "Shake", .to = "Idle", .conditions = {{"Shake", engine::EConditionMode::IfNot}}});
        return c;
    }();
    return controller;
}

engine::Animator& AddShake(engine::GameObject& button) {
    auto& animator = button.AddComponent<engine::Animator>(ShakeController());
    // Unscaled time keeps the wiggle going while game time is stopped or slowed.
    animator.SetUnscaledTime(true);
    return animator;
}

void SetShake(engine::Animator* animator, bool on) {
    if (animator) animator->SetBool("Shake", on);
}

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace game::screens
