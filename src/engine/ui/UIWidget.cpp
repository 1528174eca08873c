#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

Rect UIWidget::RootRect() const {
    const Vec2 p = UIRoot::ToRoot(GetTransform());
    const Vec2 s = UIRoot::ScaleInRoot(GetTransform());
    const float w = width * s.x, h = height * s.y;
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

Rect UIWidget::ScreenRect() const {
    const Rect r = RootRect();
    const Vec2 topLeft = UIRoot::RootToScreen({r.x, r.y + r.h});
    return {topLeft.x, topLeft.y, r.w, r.h};
}

float UIWidget::FinalAlpha() const {
    const GameObject& own = GetGameObject();
    float a = color.a;
    if (const UIPanel* p = own.GetComponent<UIPanel>()) a *= p->alpha;
    for (const GameObject* o = own.Parent(); o; o = o->Parent()) {
        if (const UIWidget* w = o->GetComponent<UIWidget>()) a *= w->color.a;
        if (const UIPanel* p = o->GetComponent<UIPanel>()) a *= p->alpha;
    }
    return a;
}

UIPanel* UIWidget::Panel() const { return UIPanel::Of(GetGameObject()); }

int UIWidget::PanelDepth() const {
    const UIPanel* p = Panel();
    return p ? p->depth : 0;
}

int UIWidget::DrawOrder() const { return PanelDepth() * 1000 + depth; }

bool UIWidget::HitTest(Vec2 q) const {
    const Rect r = ScreenRect();
    const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
    const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
    if (q.x < x0 || q.x > x1 || q.y < y0 || q.y > y1) return false;
    if (const UIPanel* p = Panel()) {
        Rect clip;
        if (p->ScreenClip(clip) && (q.x < clip.x || q.x > clip.x + clip.w || q.y < clip.y || q.y > clip.y + clip.h))
            return false;
    }
    return true;
}

void UIWidget::Submit(DrawList& list) {
    Prepare();
    const float alpha = FinalAlpha();
    if (alpha <= 0.0f) return;
    const Rect r = ScreenRect();
    DrawItem base;
    base.space = EDrawSpace::Screen;
    base.order = DrawOrder();
    base.center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    base.size = {r.w, r.h};
    base.rotation = UIRoot::RotationInRoot(GetTransform());
    base.color = {color.r, color.g, color.b, alpha};
    if (const UIPanel* p = Panel()) {
        Rect clip;
        if (p->ScreenClip(clip)) {
            base.clipped = true;
            base.clip = clip;
        }
    }
    Build(list, base);
}

} // namespace engine
