/*
 * Each sample overwrites the widget's whole colour; an object without a UIWidget is left alone.
 */
#include "engine/ui/TweenColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void TweenColor::OnSample(float eased) {
    if (UIWidget* w = GetGameObject().GetComponent<UIWidget>()) w->color = Lerp(from, to, eased);
}

} // namespace engine
