/*
 * Maps linear progress to eased progress by formula. Each family except the bounce is written once
 * as an "in" curve; its "out" form is that curve turned by half a circle, and its "in-out" form
 * joins two half-size copies. The bounce starts from its "out" form instead and derives the others
 * from it.
 */
#include "engine/anim/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {
constexpr float PI = 3.14159265358979f;
constexpr float BACK = 1.70158f;

float OutBounce(float t) {
    // Four parabolas of the same steepness; since n equals d squared, the first reaches 1 at t =
    // 1/d. The second starts there at 0.25 + 0.75 = 1, so the arcs join without a jump.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out shapes are the "in" shape on the first half and its mirror on the second.
template <class F> float InOut(F in, float t) {
    // With the quadratic curve, t = 0.75 gives in(0.5) = 0.25, hence 1 - 0.125 = 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}
} // namespace

float Ease(EEase ease, float t) {
    t = Clamp01(t);
    auto inQuad = [](float x) { return x * x; };
    auto inCubic = [](float x) { return x * x * x; };
    auto inQuart = [](float x) { return x * x * x * x; };
    auto inSine = [](float x) { return 1.0f - std::cos(x * PI * 0.5f); };
    // The power alone would give 2^-10, about 0.001, at x = 0, so the start is pinned to 0.
    auto inExpo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // Dips below 0 before rising: x = 0.5 gives about -0.088. Callers must accept results outside
    // 0..1.
    auto inBack = [](float x) { return x * x * ((BACK + 1.0f) * x - BACK); };
    auto inBounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    auto out = [t](auto in) { return 1.0f - in(1.0f - t); };
    switch (ease) {
    case EEase::Linear: return t;
    case EEase::InSine: return inSine(t);
    case EEase::OutSine: return out(inSine);
    case EEase::InOutSine: return InOut(inSine, t);
    case EEase::InQuad: return inQuad(t);
    case EEase::OutQuad: return out(inQuad);
    case EEase::InOutQuad: return InOut(inQuad, t);
    case EEase::InCubic: return inCubic(t);
    case EEase::OutCubic: return out(inCubic);
    case EEase::InOutCubic: return InOut(inCubic, t);
    case EEase::InQuart: return inQuart(t);
    case EEase::OutQuart: return out(inQuart);
    case EEase::InOutQuart: return InOut(inQuart, t);
    case EEase::InExpo: return t >= 1.0f ? 1.0f : inExpo(t);
    case EEase::OutExpo: return t >= 1.0f ? 1.0f : out(inExpo);
    case EEase::InOutExpo: return t >= 1.0f ? 1.0f : InOut(inExpo, t);
    case EEase::InBack: return inBack(t);
    case EEase::OutBack: return out(inBack);
    case EEase::InOutBack: return InOut(inBack, t);
    case EEase::InBounce: return inBounce(t);
    case EEase::OutBounce: return OutBounce(t);
    case EEase::InOutBounce: return InOut(inBounce, t);
    }
    // Reached for a value outside the enumerators, which then behaves as linear.
    return t;
}

} // namespace engine
