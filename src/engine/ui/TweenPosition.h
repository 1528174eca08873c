#pragma once
/// A widget tween of the object's local position.

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

/// Moves the object's local position from `from` to `to`.
class TweenPosition : public Cloneable<TweenPosition, UITweener> {
public:
    Vec3 from{};  ///< value at progress 0
    Vec3 to{};    ///< value at progress 1

    /// Makes the current local position the start value.
    void SetStartToCurrentValue();
    /// Makes the current local position the end value.
    void SetEndToCurrentValue();

protected:
    /// Applies the value.
    void OnSample(float eased) override;
};

} // namespace engine
