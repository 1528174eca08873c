#pragma once
/// A widget tween of the object's local scale.

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

/// Changes the object's local scale from `from` to `to`.
class TweenScale : public Cloneable<TweenScale, UITweener> {
public:
    Vec3 from = Vec3::One();  ///< value at progress 0
    Vec3 to = Vec3::One();    ///< value at progress 1

    /// Makes the current local scale the start value.
    void SetStartToCurrentValue();
    /// Makes the current local scale the end value.
    void SetEndToCurrentValue();

protected:
    /// Applies the value.
    void OnSample(float eased) override;
};

} // namespace engine
