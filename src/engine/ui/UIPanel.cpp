#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UIPanel* UIPanel::Of(const GameObject& object) { return object.GetComponentInParent<UIPanel>(); }

float UIPanel::FinalAlpha() const {
    float a = alpha;
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        if (const UIPanel* p = o->GetComponent<UIPanel>()) a *= p->alpha;
        if (const UIWidget* w = o->GetComponent<UIWidget>()) a *= w->color.a;
    }
    return a;
}

Vec2 UIPanel::ClipCenterInRoot() const { return UIRoot::ToRoot(GetTransform(), Vec3(clipCenter + clipOffset)); }

bool UIPanel::ScreenClip(Rect& out) const {
    bool any = false;
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent()) {
        const UIPanel* p = o->GetComponent<UIPanel>();
        if (!p || !p->clipping) continue;
        const Vec2 c = UIRoot::RootToScreen(p->ClipCenterInRoot());
        const Vec2 s = UIRoot::ScaleInRoot(p->GetTransform());
        const Rect r{c.x - p->clipSize.x * s.x * 0.5f, c.y - p->clipSize.y * s.y * 0.5f, p->clipSize.x * s.x,
                     p->clipSize.y * s.y};
        out = any ? IntersectRects(out, r) : r;
        any = true;
    }
    return any;
}

} // namespace engine
