#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float UISlider::ValueAt(Vec2 designPoint) const {
    const UIWidget* track = GetGameObject().GetComponent<UIWidget>();
    if (!track) return Value();
    const Rect r = track->RootRect();
    if (r.w == 0.0f) return Value();
    float v = Clamp01((UIRoot::ScreenToRoot(designPoint).x - r.x) / r.w);
    if (numberOfSteps > 1) {
        const float stops = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * stops) / stops;
    }
    return v;
}

void UISlider::RemapReferences(const CloneMap& map) {
    UIProgressBar::RemapReferences(map);
    map.Remap(thumb);
}

void UISlider::FollowPointer() {
    // The router has already recorded where this event happened; the delta alone would let
    // the thumb drift from the finger once the value is clamped at an end.
    if (const UIRouter* router = UIRouter::Current()) SetValue(ValueAt(router->LastPosition()));
}

void UISlider::OnUIPress(bool down) {
    if (down) FollowPointer();
}

void UISlider::OnUIDrag(Vec2) { FollowPointer(); }

void UISlider::UpdateVisuals() {
    UIProgressBar::UpdateVisuals();
    GameObject* t = thumb.Get();
    const UIWidget* track = GetGameObject().GetComponent<UIWidget>();
    if (!t || !track) return;
    // In the slider's local space, so the thumb stays on the track when the slider moves.
    const float x = (Value() - track->pivot.x) * track->width;
    const float y = (0.5f - track->pivot.y) * track->height;
    const Vec3 at = t->GetTransform().LocalPosition();
    t->GetTransform().SetLocalPosition({x, y, at.z});
}

} // namespace engine
