/*
 * Evaluates float curves and colour gradients by finding the two keys around a time and blending
 * linearly between them. Both constructors sort the keys once, and the binary search in Evaluate
 * depends on that order.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {
template <class K> void SortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// Index of the first key after t; callers have handled t outside the keys.
template <class K> size_t Upper(const std::vector<K>& keys, float t) {
    return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), t,
                                                [](float v, const K& k) { return v < k.time; }) -
                               keys.begin());
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { SortKeys(keys_); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { SortKeys(keys_); }

float AnimationCurve::Evaluate(float t, float fallback) const {
    if (keys_.empty()) return fallback;
    // These two returns also keep the index below in range: past them t lies strictly between the
    // first and last key, so both i - 1 and i exist.
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // For keys (0, 0), (0.25, -0.1), (0.5, 0) and t = 0.125, i is 1 and the blend is halfway,
    // giving -0.05. Two inner keys at the same time make a step: at that time the later one's
    // value applies.
    const size_t i = Upper(keys_, t);
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
}

ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) : keys_(keys) { SortKeys(keys_); }

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return {};
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    const size_t i = Upper(keys_, t);
    const ColorKey& a = keys_[i - 1];
    const ColorKey& b = keys_[i];
    const float span = b.time - a.time;
    return span <= 0.0f ? b.color : Lerp(a.color, b.color, (t - a.time) / span);
}

} // namespace engine
