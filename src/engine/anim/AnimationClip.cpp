/*
 * Builds clips from tracks and poses an object tree at a given moment. The builder methods append
 * tracks and return the clip for chaining; sprite keys, active keys and events are sorted on the
 * way in, since the held-key lookup relies on time order. Sample then walks the curves, the
 * sprites and the active flags, finding each target by its path from the root. It changes only the
 * objects, never the clip, and does not send the events.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderable.h"

namespace engine {
namespace {
// Keys hold their value until the next one; before the first key the first one holds.
template <class K> const K* HeldKey(const std::vector<K>& keys, float t) {
    // Sample takes a null result as a track with nothing to apply, so the object keeps what it
    // has.
    if (keys.empty()) return nullptr;
    const K* held = &keys.front();
    // With keys at 0, 0.2 and 0.5 and t = 0.3, the scan passes 0.2, stops at 0.5 and returns the
    // key at 0.2. A key exactly at t already counts.
    for (const K& k : keys) {
        if (k.time > t) break;
        held = &k;
    }
    return held;
}

// The sort is stable: keys with equal times keep the order they were given in, so the last of them
// is the one HeldKey returns.
template <class K> void SortByTime(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

void ApplyCurve(GameObject& obj, EAnimatedProperty p, float v) {
    Transform& t = obj.GetTransform();
    // The whole vector is read and written back with one component changed, so separate X and Y
    // curves on one object add up instead of resetting each other.
    Vec3 pos = t.LocalPosition();
    Vec3 scale = t.LocalScale();
    switch (p) {
    case EAnimatedProperty::PositionX: pos.x = v; t.SetLocalPosition(pos); break;
    case EAnimatedProperty::PositionY: pos.y = v; t.SetLocalPosition(pos); break;
    case EAnimatedProperty::PositionZ: pos.z = v; t.SetLocalPosition(pos); break;
    case EAnimatedProperty::ScaleX: scale.x = v; t.SetLocalScale(scale); break;
    case EAnimatedProperty::ScaleY: scale.y = v; t.SetLocalScale(scale); break;
    case EAnimatedProperty::ScaleZ: scale.z = v; t.SetLocalScale(scale); break;
    case EAnimatedProperty::Rotation: t.SetLocalRotation(v); break;
    case EAnimatedProperty::Alpha:
        if (auto* r = obj.GetComponent<Renderable>()) r->SetAnimatedAlpha(v);
        break;
    }
}

GameObject* At(GameObject& root, const std::string& path) {
    Transform* t = root.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}
} // namespace

AnimationClip& AnimationClip::Curve(std::string path, EAnimatedProperty property, std::initializer_list<Keyframe> keys) {
    curves.push_back(CurveTrack{.path = std::move(path), .property = property, .curve = AnimationCurve(keys)});
    return *this;
}

AnimationClip& AnimationClip::Sprites(std::string path, std::vector<SpriteKey> keys) {
    SortByTime(keys);
    sprites.push_back(SpriteTrack{.path = std::move(path), .keys = std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<ActiveKey> keys) {
    SortByTime(keys);
    actives.push_back(ActiveTrack{.path = std::move(path), .keys = std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string operation, MessageArg arg) {
    // Sorting after each insertion lets events be added in any order; those at the same time stay
    // in the order they were added.
    events.push_back(AnimationEvent{.time = time, .operation = std::move(operation), .arg = std::move(arg)});
    SortByTime(events);
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    // A track whose object is missing is skipped: a car without wheels still plays.
    for (const CurveTrack& c : curves)
        if (GameObject* obj = At(root, c.path)) ApplyCurve(*obj, c.property, c.curve.Evaluate(time));
    for (const SpriteTrack& s : sprites)
        if (const SpriteKey* k = HeldKey(s.keys, time))
            if (GameObject* obj = At(root, s.path))
                if (auto* r = obj->GetComponent<Renderable>()) r->SetAnimatedSprite(k->sprite);
    // SetActive is called only when the flag differs, so a key that holds over many frames
    // switches the object once.
    for (const ActiveTrack& a : actives)
        if (const ActiveKey* k = HeldKey(a.keys, time))
            if (GameObject* obj = At(root, a.path); obj && obj->IsActiveSelf() != k->active) obj->SetActive(k->active);
}

} // namespace engine
