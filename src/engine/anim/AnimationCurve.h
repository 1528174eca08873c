#pragma once
/// Keyed values over time: a float curve and a colour gradient.

#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One key of a curve.
struct Keyframe {
    float time = 0.0f;  ///< seconds (or 0..1 of a lifetime)
    float value = 0.0f; ///< value at that time
};

/// A piecewise linear curve; before the first key and after the last it holds their values.
class AnimationCurve {
public:
    /// An empty curve (evaluates to `fallback`).
    AnimationCurve() = default;
    /// A curve through `keys` (sorted by time here).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    /// A curve through `keys`.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// The value at `t`; `fallback` when the curve has no keys.
    float Evaluate(float t, float fallback = 0.0f) const;
    /// True without keys.
    bool Empty() const { return keys_.empty(); }
    /// The keys, sorted by time.
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

/// One key of a gradient.
struct ColorKey {
    float time = 0.0f; ///< 0..1
    Color color{};     ///< colour (with alpha) at that time
};

/// Colours over 0..1, linearly blended between keys; white when empty.
class ColorGradient {
public:
    /// An empty gradient (white).
    ColorGradient() = default;
    /// A gradient through `keys` (sorted by time here).
    ColorGradient(std::initializer_list<ColorKey> keys);
    /// The colour at `t`.
    Color Evaluate(float t) const;
    /// True without keys.
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<ColorKey> keys_;
};

} // namespace engine
