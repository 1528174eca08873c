/*
 * Remembers whether a value was ever set, so a SetValue made before Start wins over startsActive.
 */
#include "engine/ui/UIToggle.h"

#include "engine/ui/UIWidget.h"

namespace engine {

void UIToggle::Start() {
    if (!set_) {
        value_ = startsActive;
        set_ = true;
    }
    Show();
}

void UIToggle::SetValue(bool on) {
    // The first call counts as a change even when it passes false.
    const bool changed = !set_ || on != value_;
    set_ = true;
    value_ = on;
    Show();
    if (changed) onChange.Invoke(value_);
}

void UIToggle::Show() {
    if (UIWidget* w = activeSprite.Get()) w->color.a = value_ ? 1.0f : 0.0f;
}

} // namespace engine
