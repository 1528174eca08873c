/*
 * Places widgets on the screen, tests pointer hits against them and fills the draw item they
 * share. A transform's placement becomes a rectangle in root space and then in screen pixels, and
 * drawing and hit testing both take that path. The panel, root and alphas above a widget come from
 * one cache that Linked refills when its chain watch sees a change. Submit must call Prepare
 * before measuring, since a widget may resize itself there, and Build receives the finished base
 * item last.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/os/ScreenMapping.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {
// The position is the pivot point, so the corner lies pivot times the scaled size before it: x 10,
// width 100, scale 2 and pivot 0.5 give a left edge at -90.
Rect RectAt(const UIPlacement& at, float width, float height, Vec2 pivot) {
    const float w = width * at.scale.x, h = height * at.scale.y;
    return {at.position.x - pivot.x * w, at.position.y - pivot.y * h, w, h};
}
Rect ToScreen(const Rect& r) {
    // Root y runs up, so the top edge is r.y + r.h; the size passes through unscaled.
    const Vec2 topLeft = UIRoot::RootToScreen({r.x, r.y + r.h});
    return {topLeft.x, topLeft.y, r.w, r.h};
}
} // namespace

const UIWidget::Links& UIWidget::Linked() const {
    const GameObject& own = GetGameObject();
    if (links_.watch.Unchanged(own)) return links_;
    links_.panel = UIPanel::Of(own);
    links_.root = UIRoot::RootTransformOf(GetTransform());
    // Holds pointers to the alpha fields, not their values, so a fade above shows without a
    // refill. The widget's own colour alpha stays out because FinalAlpha and Submit start from it.
    links_.alphas.clear();
    if (const UIPanel* p = own.GetComponent<UIPanel>()) links_.alphas.push_back(&p->alpha);
    for (const GameObject* o = own.Parent(); o; o = o->Parent()) {
        if (const UIWidget* w = o->GetComponent<UIWidget>()) links_.alphas.push_back(&w->color.a);
        if (const UIPanel* p = o->GetComponent<UIPanel>()) links_.alphas.push_back(&p->alpha);
    }
    links_.watch.Record(own);
    return links_;
}

Rect UIWidget::RootRect() const { return RectAt(UIRoot::PlacementIn(GetTransform(), Linked().root), width, height, pivot); }

Rect UIWidget::ScreenRect() const { return ToScreen(RootRect()); }

float UIWidget::FinalAlpha() const {
    float a = color.a;
    for (const float* f : Linked().alphas) a *= *f;
    return a;
}

UIPanel* UIWidget::Panel() const { return Linked().panel; }

int UIWidget::PanelDepth() const {
    const UIPanel* p = Panel();
    return p ? p->depth : 0;
}

// Panel depth 2 with widget depth 5 gives 2005, while depth 1000 in panel 1 ties with depth 0 in
// panel 2. Submit repeats this sum, so change both together.
int UIWidget::DrawOrder() const { return PanelDepth() * 1000 + depth; }

bool UIWidget::HitTest(Vec2 q) const {
    const Rect r = ScreenRect();
    // A negative scale makes w or h negative, so the edges are sorted first; a point exactly on an
    // edge counts as a hit.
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

void UIWidget::CoverWindow(DrawItem& item) {
    // A dim that spans the phone's screen spans the whole window: a wide window's side bars
    // (and a tall one's bands) are dimmed with the rest. One that does not span it (a panel
    // slid away) keeps its size, and presses are still caught by its own rectangle.
    const ScreenMapping m = ScreenMapping::ForWindow(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vec2 a = m.ToDesign({0.0f, 0.0f}), b = m.ToDesign({m.windowWidth, m.windowHeight});
    const float x0 = item.center.x - std::fabs(item.size.x) * 0.5f, x1 = item.center.x + std::fabs(item.size.x) * 0.5f;
    const float y0 = item.center.y - std::fabs(item.size.y) * 0.5f, y1 = item.center.y + std::fabs(item.size.y) * 0.5f;
    if (item.rotation != 0.0f || x0 > 0.0f || x1 < DESIGN_WIDTH || y0 > 0.0f || y1 < DESIGN_HEIGHT) return;
    const float nx0 = std::min(x0, a.x), nx1 = std::max(x1, b.x), ny0 = std::min(y0, a.y), ny1 = std::max(y1, b.y);
    item.center = {(nx0 + nx1) * 0.5f, (ny0 + ny1) * 0.5f};
    // The edges were measured with absolute sizes, so the sign is put back here to keep a mirrored
    // widget mirrored.
    item.size = {std::copysign(nx1 - nx0, item.size.x), std::copysign(ny1 - ny0, item.size.y)};
    item.overWindow = true;
}

void UIWidget::Submit(DrawList& list) {
    Prepare(list.Target());
    const Links& links = Linked(); // one check of the parent chain for the whole submission
    float alpha = color.a;
    for (const float* f : links.alphas) alpha *= *f;
    if (alpha <= 0.0f) return;
    const UIPlacement at = UIRoot::PlacementIn(GetTransform(), links.root);
    const Rect r = ToScreen(RectAt(at, width, height, pivot));
    const UIPanel* panel = links.panel;
    DrawItem base;
    base.space = EDrawSpace::Screen;
    base.order = (panel ? panel->depth : 0) * 1000 + depth;
    base.center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    base.size = {r.w, r.h};
    base.rotation = at.rotation;
    base.color = {color.r, color.g, color.b, alpha};
    if (coversWindow) CoverWindow(base);
    if (const UIPanel* p = panel) {
        Rect clip;
        if (p->ScreenClip(clip)) {
            base.clipped = true;
            base.clip = clip;
        }
    }
    Build(list, base);
}

} // namespace engine
