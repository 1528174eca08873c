#pragma once
/// A widget tween of the widget's colour.

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

/// Tints the object's widget from `from` to `to`.
class TweenColor : public Cloneable<TweenColor, UITweener> {
public:
    Color from{}; ///< colour at progress 0
    Color to{};   ///< colour at progress 1

protected:
    /// Applies the colour.
    void OnSample(float eased) override;
};

} // namespace engine
