/*
 * Shows a clamped 0..1 value on the foreground widget and reports real changes after the visuals
 * are up to date.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/ui/UISprite.h"

namespace engine {

void UIProgressBar::SetValue(float v) {
    v = Clamp01(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed) onChange.Invoke(value_);
}

void UIProgressBar::RemapReferences(const CloneMap& map) { map.Remap(foregroundWidget); }

void UIProgressBar::UpdateVisuals() {
    const float v = value_;
    if (UIWidget* w = foregroundWidget.Get()) {
        auto* s = dynamic_cast<UISprite*>(w);
        if (s && s->type == ESpriteType::Filled) {
            s->fillAmount = v;
        } else {
            // Negative means not yet measured; measured once, because w->width is overwritten
            // below: 200 at 0.25 gives 50, then 100 at 0.5.
            if (fullWidth_ < 0.0f) fullWidth_ = w->width; // the scene lays the bar out full
            w->width = fullWidth_ * v;
        }
    }
}

} // namespace engine
