/*
 * Answers alpha and clip queries for a panel from a cached walk up its parents. Linked rebuilds
 * the cache when its watch reports a change; FinalAlpha and ScreenClip read current values through
 * the cached pointers, so changing an alpha or a clip rectangle needs no rebuild.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

Rect IntersectRects(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Spans 0 to 10 and 15 to 20 give x1 - x0 = -5, which is clamped to a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UIPanel* UIPanel::Of(const GameObject& object) { return object.GetComponentInParent<UIPanel>(); }

const UIPanel::Links& UIPanel::Linked() const {
    const GameObject& own = GetGameObject();
    if (links_.watch.Unchanged(own)) return links_;
    links_.panels.clear();
    links_.alphas.clear();
    for (const GameObject* o = &own; o; o = o->Parent()) {
        const UIPanel* p = o->GetComponent<UIPanel>();
        if (p) links_.panels.push_back(p);
        // FinalAlpha starts from this panel's own alpha, so listing it here would multiply it
        // twice.
        if (o == &own) continue;
        if (p) links_.alphas.push_back(&p->alpha);
        if (const UIWidget* w = o->GetComponent<UIWidget>()) links_.alphas.push_back(&w->color.a);
    }
    links_.root = UIRoot::RootTransformOf(GetTransform());
    links_.watch.Record(own);
    return links_;
}

float UIPanel::FinalAlpha() const {
    float a = alpha;
    for (const float* f : Linked().alphas) a *= *f;
    return a;
}

Vec2 UIPanel::ClipCenterInRoot() const { return UIRoot::ToRoot(GetTransform(), Vec3(clipCenter + clipOffset)); }

bool UIPanel::ScreenClip(Rect& out) const {
    const Links& links = Linked();
    bool any = false;
    for (const UIPanel* p : links.panels) {
        if (!p->clipping) continue;
        const Transform& t = p->GetTransform();
        const Vec3 world = t.TransformPoint(Vec3(p->clipCenter + p->clipOffset));
        const Vec2 c = UIRoot::RootToScreen(links.root ? links.root->InverseTransformPoint(world).XY() : world.XY());
        const Vec2 s = UIRoot::PlacementIn(t, links.root).scale;
        const Rect r{c.x - p->clipSize.x * s.x * 0.5f, c.y - p->clipSize.y * s.y * 0.5f, p->clipSize.x * s.x,
                     p->clipSize.y * s.y};
        // The first clipping panel sets the rectangle, since the caller's value in out is not an
        // input; later ones can only shrink it.
        out = any ? IntersectRects(out, r) : r;
        any = true;
    }
    return any;
}

} // namespace engine
