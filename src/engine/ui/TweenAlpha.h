#pragma once
/// A widget tween of alpha: a panel's alpha when the object has a panel, else its
/// widget's (or any renderer's) alpha.

#include "engine/ui/UITweener.h"

namespace engine {

/// Fades the object from `from` to `to`.
class TweenAlpha : public Cloneable<TweenAlpha, UITweener> {
public:
    float from = 1.0f; ///< alpha at progress 0
    float to = 1.0f;   ///< alpha at progress 1

protected:
    /// Applies the alpha.
    void OnSample(float eased) override;
};

} // namespace engine
