#pragma once
/// A progress bar: a value 0..1 shown by its foreground widget (a filled sprite's fill
/// amount, or the width of any other widget).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UIWidget;

/// A progress bar (the level strip, the completion bars).
class UIProgressBar : public Cloneable<UIProgressBar, Component> {
public:
    Ref<UIWidget> foregroundWidget; ///< the part that grows with the value
    UIEvent<float> onChange;        ///< the value changed

    /// The value 0..1.
    float Value() const { return value_; }
    /// Sets the value (clamped to 0..1) and updates the foreground.
    void SetValue(float v);
    /// A copy of a template points at its own foreground.
    void RemapReferences(const CloneMap& map) override;

protected:
    /// Shows the current value: the foreground's fill or width (sliders also move a thumb).
    virtual void UpdateVisuals();

private:
    float value_ = 1.0f;
    float fullWidth_ = -1.0f; // width of a non-filled foreground at value 1
};

} // namespace engine
