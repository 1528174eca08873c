#pragma once
/// A slider: a progress bar the player drags. A press or drag anywhere on the widget of the
/// slider's object sets the value from the pointer's place along that widget's width, and
/// an optional thumb rides on the value.

#include "engine/core/Ref.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

class GameObject;

/// A horizontal slider, left (0) to right (1). Its hit area and track is the UIWidget on its
/// own object; `onChange` (from UIProgressBar) runs on every change, by hand or by code.
class UISlider : public Cloneable<UISlider, UIProgressBar>, public UIEventReceiver {
public:
    Ref<GameObject> thumb;  ///< a child of the slider's object, centred on the value (may be empty)
    int numberOfSteps = 0;  ///< more than 1: the value snaps to that many evenly spaced stops

    /// The value a pointer at `designPoint` (design screen pixels) would give, snapped to
    /// the steps; the current value when the slider has no widget to measure.
    float ValueAt(Vec2 designPoint) const;

    /// A copy of a template points at its own thumb and foreground.
    void RemapReferences(const CloneMap& map) override;
    /// Shows the value once the slider is set up, so the thumb starts in place.
    void OnEnable() override { UpdateVisuals(); }
    /// Input while active and enabled.
    bool AcceptsInput() const override { return IsActiveAndEnabled(); }
    /// Sliders keep drags that start on them (a slider in a scroll view still slides).
    bool WantsDrag() const override { return true; }
    /// A press jumps the value to the pointer.
    void OnUIPress(bool down) override;
    /// The value follows the pointer.
    void OnUIDrag(Vec2 delta) override;

protected:
    /// Moves the foreground and the thumb.
    void UpdateVisuals() override;

private:
    void FollowPointer();
};

} // namespace engine
