/*
 * Turns calls such as MoveX or Value into a TweenDef and hands it to the TweenRunner of the
 * current AnimationSystem, which does the animating. The handle that comes back holds just an id;
 * the setters, Kill and IsActive use it to look the tween up again. With no animation service, or
 * once the tween has ended, that lookup gives null and the call changes nothing. Setters write
 * straight into the tween's live options, so they count from its next step.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenRunner.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
TweenRunner* Runner() {
    AnimationSystem* s = AnimationSystem::TryCurrent();
    return s ? &s->Tweens() : nullptr;
}

Tween Make(TweenDef def) {
    TweenRunner* runner = Runner();
    if (!runner) {
        // The empty handle returned here has id 0, which Find rejects, so setters chained onto it
        // do nothing.
        Log::Warning("tween ignored: no animation service is running");
        return {};
    }
    return runner->Start(std::move(def));
}

// The start value is not read here: Step reads it when the tween first runs, so a delayed tween
// begins from wherever the object is by then.
Tween MakeTransform(Transform& t, ETweenProperty p, int axis, Vec3 to, float duration) {
    TweenDef def;
    def.target = &t.GetGameObject();
    def.property = p;
    def.axis = axis;
    def.to = to;
    def.duration = duration;
    return Make(std::move(def));
}
} // namespace

Tween Tween::Move(Transform& t, Vec3 to, float d) { return MakeTransform(t, ETweenProperty::Position, -1, to, d); }
// The two zeros are placeholders: MoveX(t, 5, 2) stores {5, 0, 0} with axis 0, and Apply writes y
// and z back as it finds them.
Tween Tween::MoveX(Transform& t, float to, float d) { return MakeTransform(t, ETweenProperty::Position, 0, {to, 0, 0}, d); }
Tween Tween::MoveY(Transform& t, float to, float d) { return MakeTransform(t, ETweenProperty::Position, 1, {0, to, 0}, d); }
Tween Tween::MoveZ(Transform& t, float to, float d) { return MakeTransform(t, ETweenProperty::Position, 2, {0, 0, to}, d); }
Tween Tween::LocalMove(Transform& t, Vec3 to, float d) {
    return MakeTransform(t, ETweenProperty::LocalPosition, -1, to, d);
}
Tween Tween::LocalMoveX(Transform& t, float to, float d) {
    return MakeTransform(t, ETweenProperty::LocalPosition, 0, {to, 0, 0}, d);
}
Tween Tween::LocalMoveY(Transform& t, float to, float d) {
    return MakeTransform(t, ETweenProperty::LocalPosition, 1, {0, to, 0}, d);
}
Tween Tween::LocalMoveZ(Transform& t, float to, float d) {
    return MakeTransform(t, ETweenProperty::LocalPosition, 2, {0, 0, to}, d);
}
Tween Tween::Scale(Transform& t, Vec3 to, float d) { return MakeTransform(t, ETweenProperty::LocalScale, -1, to, d); }
Tween Tween::Scale(Transform& t, float to, float d) { return Scale(t, Vec3{to, to, to}, d); }
Tween Tween::ScaleX(Transform& t, float to, float d) { return MakeTransform(t, ETweenProperty::LocalScale, 0, {to, 0, 0}, d); }
Tween Tween::ScaleY(Transform& t, float to, float d) { return MakeTransform(t, ETweenProperty::LocalScale, 1, {0, to, 0}, d); }
// The angle travels in x, the one component Read and Write use for rotation.
Tween Tween::LocalRotate(Transform& t, float degrees, float d) {
    return MakeTransform(t, ETweenProperty::LocalRotation, -1, {degrees, 0, 0}, d);
}
Tween Tween::Value(float from, float to, float d, std::function<void(float)> setter, GameObject* owner) {
    TweenDef def;
    // Without an owner the tween is tied to no object, and runs until it finishes or is killed.
    def.target = owner;
    def.property = ETweenProperty::Value;
    def.to = {to, 0.0f, 0.0f};
    def.from = from;
    def.duration = d;
    def.setter = std::move(setter);
    return Make(std::move(def));
}

int Tween::Kill(const GameObject& object, bool complete) {
    TweenRunner* runner = Runner();
    return runner ? runner->KillTarget(&object, complete) : 0;
}

int Tween::Kill(const Transform& t, bool complete) { return Kill(t.GetGameObject(), complete); }

int Tween::KillAll(bool complete) {
    TweenRunner* runner = Runner();
    return runner ? runner->KillTarget(nullptr, complete) : 0;
}

int Tween::CountOf(const GameObject& object) {
    TweenRunner* runner = Runner();
    return runner ? runner->CountOf(object) : 0;
}

namespace {
TweenOptions* OptionsOf(std::uint64_t id) {
    TweenRunner* runner = Runner();
    return runner ? runner->Options(id) : nullptr;
}
} // namespace

Tween Tween::SetEase(EEase ease) const {
    if (auto* o = OptionsOf(id_)) o->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int loops, ELoopType type) const {
    if (auto* o = OptionsOf(id_)) {
        // Step takes any positive count as a limit, so -5 becomes -1 (endless), 0 becomes 1 and 3
        // stays 3.
        o->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        o->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // On a tween already under way this pauses it in place for that long; its start value and
    // elapsed time are kept.
    if (auto* o = OptionsOf(id_)) o->delay = seconds;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (auto* o = OptionsOf(id_)) o->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    // There is one slot, so a second call replaces the first function.
    if (auto* o = OptionsOf(id_)) o->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenRunner* runner = Runner()) runner->KillId(id_, complete);
}

bool Tween::IsActive() const { return OptionsOf(id_) != nullptr; }

} // namespace engine
