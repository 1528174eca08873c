#pragma once
/// A check box: a click flips its value, an active sprite shows while it is on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIWidget;

/// A toggle. Its hit area is the rect of the UIWidget on its own object.
class UIToggle : public Cloneable<UIToggle, Behaviour>, public UIEventReceiver {
public:
    Ref<UIWidget> activeSprite; ///< shown (alpha 1) while on, hidden (alpha 0) while off
    bool startsActive = false;  ///< the value at start, unless set before then
    UIEvent<bool> onChange;     ///< the value changed (by a click or SetValue)

    /// The current value.
    bool Value() const { return value_; }
    /// Sets the value; onChange runs when it changes.
    void SetValue(bool on);

    /// Takes `startsActive` unless the value was set already.
    void Start() override;
    /// Input while active and enabled.
    bool AcceptsInput() const override { return IsActiveAndEnabled(); }
    /// Flips the value.
    void OnUIClick() override { SetValue(!value_); }

private:
    void Show();
    bool value_ = false;
    bool set_ = false;
};

} // namespace engine
