#pragma once
/// Easing functions: how a tween or a curve spends its time between start and end.

namespace engine {

/// The shape of a tween's progress over time.
enum class EEase {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

/// The eased progress for linear progress `t` (clamped to 0..1); 0 and 1 map to 0 and 1.
float Ease(EEase ease, float t);

} // namespace engine
