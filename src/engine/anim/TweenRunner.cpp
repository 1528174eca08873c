/*
 * Keeps the live tweens and moves them forward once per Advance. Step counts down the delay, takes
 * the start value, turns elapsed time into eased progress and lets Apply write the result; End
 * finishes a tween, whether by time or by a kill. Ended tweens are only marked dead while a pass
 * runs, and new ones wait in added_, so setters and completion calls can start or kill tweens
 * without disturbing the loop.
 */
#include "engine/anim/TweenRunner.h"

#include <cmath>

#include "engine/core/Ref.h"

namespace engine {

struct TweenRunner::Running {
    std::uint64_t id = 0;
    TweenDef def;
    Ref<GameObject> target;
    // Tells a tween that never had an object from one whose object is gone; only the latter must
    // end early.
    bool hasTarget = false;
    // Valid once started is set; End fills it itself for a tween that has not run yet.
    Vec3 from{};
    bool started = false;
    bool dead = false;
    float elapsed = 0.0f;
    TweenOptions opt;
};

namespace {
// Float sums of frame times land a hair short of a round duration; a tween that is that
// close to its end is done rather than one frame late.
constexpr float END_SLACK = 1e-5f;

float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vec3 Read(Transform& t, ETweenProperty p) {
    switch (p) {
    case ETweenProperty::Position: return t.Position();
    case ETweenProperty::LocalPosition: return t.LocalPosition();
    case ETweenProperty::LocalScale: return t.LocalScale();
    case ETweenProperty::LocalRotation: return {t.LocalRotation(), 0.0f, 0.0f};
    case ETweenProperty::Value: break;
    }
    return {};
}

void Write(Transform& t, ETweenProperty p, Vec3 v) {
    switch (p) {
    case ETweenProperty::Position: t.SetPosition(v); break;
    case ETweenProperty::LocalPosition: t.SetLocalPosition(v); break;
    case ETweenProperty::LocalScale: t.SetLocalScale(v); break;
    case ETweenProperty::LocalRotation: t.SetLocalRotation(v.x); break;
    case ETweenProperty::Value: break;
    }
}
} // namespace

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

Tween TweenRunner::Start(TweenDef def) {
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->hasTarget = def.target != nullptr;
    r->target = Ref<GameObject>(def.target);
    r->def = std::move(def);
    // Made before r is moved into a list, after which r is null.
    const Tween handle(r->id);
    (advancing_ ? added_ : running_).push_back(std::move(r));
    return handle;
}

// Dead entries count as not found even while they wait to be erased. Going from the back reaches
// the newest tween first, the usual case for setters chained onto a factory call.
TweenRunner::Running* TweenRunner::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    for (const auto* list : {&running_, &added_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if ((*it)->id == id) return (*it)->dead ? nullptr : it->get();
    return nullptr;
}

int TweenRunner::ActiveCount() const {
    int n = 0;
    for (const auto* list : {&running_, &added_})
        for (auto& r : *list) n += r->dead ? 0 : 1;
    return n;
}

// Rotation is a plain blend of degrees, not the shortest way round: from 350 to 10 it passes
// through 180.
void TweenRunner::Apply(Running& r, float progress) {
    if (r.def.property == ETweenProperty::Value) {
        if (r.def.setter) r.def.setter(Lerp(r.from.x, r.def.to.x, progress));
        return;
    }
    GameObject* obj = r.target.Get();
    if (!obj) return;
    Transform& t = obj->GetTransform();
    if (r.def.axis < 0) {
        Write(t, r.def.property, Lerp(r.from, r.def.to, progress));
        return;
    }
    // One axis only: the other axes stay free for other tweens or code.
    Vec3 v = Read(t, r.def.property);
    // With x going from 2 to 6, progress 0.5 writes x = 4.
    AxisOf(v, r.def.axis) = Lerp(AxisOf(r.from, r.def.axis), AxisOf(r.def.to, r.def.axis), progress);
    Write(t, r.def.property, v);
}

void TweenRunner::End(Running& r, bool complete) {
    if (r.dead) return;
    if (complete) {
        if (!r.started) {
            // A tween killed before its first step has no start value yet, and a yoyo that ends
            // back needs one.
            if (GameObject* obj = r.target.Get()) r.from = Read(obj->GetTransform(), r.def.property);
            if (r.def.property == ETweenProperty::Value) r.from = {r.def.from, 0.0f, 0.0f};
        }
        // A yoyo with an even number of cycles ends back where it began.
        const bool endsBack = r.opt.loopType == ELoopType::Yoyo && r.opt.loops > 0 && r.opt.loops % 2 == 0;
        // Two yoyo cycles finish at the start value, three at `to`; an endless tween also lands on
        // `to`.
        Apply(r, endsBack ? 0.0f : 1.0f);
    }
    // Set before the completion call, so a Kill made inside it finds this tween already ended and
    // cannot complete it twice.
    r.dead = true;
    if (complete && r.opt.onComplete) {
        // Moved to a local because the call may kill tweens outside a pass, which erases this
        // entry; r must not be touched after fn().
        auto fn = std::move(r.opt.onComplete);
        fn();
    }
}

void TweenRunner::Step(Running& r, float dt) {
    if (r.hasTarget && !r.target) {
        r.dead = true; // the object went away: end without a word
        return;
    }
    if (r.opt.delay > 0.0f) {
        r.opt.delay -= dt;
        if (r.opt.delay > 0.0f) return;
        // Time left over from the delay goes into the motion: 0.5 s of delay and a 0.75 s step
        // give dt = 0.25.
        dt = -r.opt.delay;
        r.opt.delay = 0.0f;
    }
    if (!r.started) {
        r.started = true;
        if (r.def.property == ETweenProperty::Value) r.from = {r.def.from, 0.0f, 0.0f};
        else r.from = Read(r.target->GetTransform(), r.def.property);
    }
    r.elapsed += dt;
    const float d = r.def.duration;
    // A duration of zero or less ends at once, even when endless, which also keeps the divisions
    // below from dividing by zero. End writes the exact final value, without easing.
    if (d <= 0.0f || (r.opt.loops > 0 && r.elapsed >= d * static_cast<float>(r.opt.loops) - END_SLACK)) {
        End(r, true);
        return;
    }
    // With d = 2 and elapsed = 3.5, cycle is 1 and local 0.75; a yoyo is then on its way back and
    // eases 0.25.
    const float cycle = std::floor(r.elapsed / d);
    const float local = Clamp01((r.elapsed - cycle * d) / d);
    const bool backwards = r.opt.loopType == ELoopType::Yoyo && static_cast<long long>(cycle) % 2 == 1;
    Apply(r, Ease(r.opt.ease, backwards ? 1.0f - local : local));
}

void TweenRunner::Advance(float gameDt, float realDt) {
    // While this is set, running_ neither grows nor shrinks, so the index and the reference below
    // stay valid through callbacks.
    advancing_ = true;
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& r = *running_[i];
        if (!r.dead) Step(r, r.opt.unscaled ? realDt : gameDt);
    }
    advancing_ = false;
    std::erase_if(running_, [](const auto& r) { return r->dead; });
    for (auto& r : added_)
        if (!r->dead) running_.push_back(std::move(r));
    added_.clear();
}

int TweenRunner::KillWhere(const std::function<bool(const Running&)>& match, bool complete) {
    // Completion calls may start or kill tweens, so collect the ids first.
    std::vector<std::uint64_t> ids;
    for (const auto* list : {&running_, &added_})
        for (auto& r : *list)
            if (!r->dead && match(*r)) ids.push_back(r->id);
    for (std::uint64_t id : ids)
        if (Running* r = Find(id)) End(*r, complete);
    if (!advancing_) {
        std::erase_if(running_, [](const auto& r) { return r->dead; });
        std::erase_if(added_, [](const auto& r) { return r->dead; });
    }
    // Counts the tweens matched at the start, including one that an earlier completion call ended
    // first.
    return static_cast<int>(ids.size());
}

} // namespace engine

namespace engine {

// The pointer leads into the tween's own entry, so use it at once and don't keep it.
TweenOptions* TweenRunner::Options(std::uint64_t id) const {
    Running* r = Find(id);
    return r ? &r->opt : nullptr;
}

int TweenRunner::KillId(std::uint64_t id, bool complete) {
    return KillWhere([id](const Running& r) { return r.id == id; }, complete);
}

int TweenRunner::KillTarget(const GameObject* object, bool complete) {
    // A null object matches everything, ownerless Value tweens included.
    return KillWhere([object](const Running& r) { return !object || r.target.Get() == object; }, complete);
}

int TweenRunner::CountOf(const GameObject& object) const {
    int n = 0;
    for (const auto* list : {&running_, &added_})
        for (auto& r : *list) n += !r->dead && r->target.Get() == &object ? 1 : 0;
    return n;
}

} // namespace engine
