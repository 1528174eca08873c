#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
constexpr float REST_SPEED = 2.0f; // design pixels per second below which momentum stops
constexpr float SNAP_DISTANCE = 0.5f; // design pixels: a spring this close to its end jumps there

// The smallest move of a span [cmin, cmax] that either covers [wmin, wmax] (when it is
// larger) or lies inside it (when it is smaller).
float AxisOffset(float cmin, float cmax, float wmin, float wmax) {
    const float a = wmin - cmin, b = wmax - cmax;
    return std::clamp(0.0f, std::min(a, b), std::max(a, b));
}
} // namespace

Vec2 UIScrollView::Restrict(Vec2 d) const {
    if (movement == EScrollMovement::Horizontal) d.y = 0.0f;
    if (movement == EScrollMovement::Vertical) d.x = 0.0f;
    return d;
}

void UIScrollView::Start() {
    if (started_) return;
    started_ = true;
    start_ = GetTransform().LocalPosition();
}

void UIScrollView::MoveRelative(Vec2 delta) {
    delta = Restrict(delta);
    Transform& t = GetTransform();
    // Root-space pixels → the parent's local units.
    Vec2 s{1.0f, 1.0f};
    if (const Transform* p = t.Parent()) s = UIRoot::ScaleInRoot(*p);
    Vec3 pos = t.LocalPosition();
    pos.x += s.x != 0.0f ? delta.x / s.x : 0.0f;
    pos.y += s.y != 0.0f ? delta.y / s.y : 0.0f;
    t.SetLocalPosition(pos);
}

void UIScrollView::ResetPosition() {
    Start();
    StopMomentum();
    GetTransform().SetLocalPosition(start_);
    LateUpdate();
}

void UIScrollView::StopMomentum() {
    velocity_ = {};
    restrictPending_ = false;
    springing_ = false;
}

bool UIScrollView::ContentBounds(Rect& out) const {
    // The view's own widget (a drag catcher) moves with it but is no content.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    std::vector<const GameObject*> stack;
    const GameObject& self = GetGameObject();
    for (int i = 0; i < self.ChildCount(); ++i) stack.push_back(&self.Child(i));
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (!o->IsActiveInHierarchy() || o->IsDestroying()) continue;
        for (int i = 0; i < o->ChildCount(); ++i) stack.push_back(&o->Child(i));
        const UIWidget* w = o->GetComponent<UIWidget>();
        if (!w || !w->IsEnabled()) continue;
        const Rect r = w->RootRect();
        const float ax = std::min(r.x, r.x + r.w), bx = std::max(r.x, r.x + r.w);
        const float ay = std::min(r.y, r.y + r.h), by = std::max(r.y, r.y + r.h);
        if (!any) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
            any = true;
        } else {
            x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
        }
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

Vec2 UIScrollView::ConstrainOffset() const {
    const UIPanel* p = GetGameObject().GetComponent<UIPanel>();
    Rect c;
    if (!p || !p->clipping || !ContentBounds(c)) return {};
    // The window where LateUpdate will hold it, not where last frame's clip offset leaves it.
    const Vec3 now = GetTransform().LocalPosition();
    const Vec3 home = started_ ? start_ : now;
    const Vec2 local = p->clipCenter + Vec2{home.x - now.x, home.y - now.y};
    const Vec2 centre = UIRoot::ToRoot(GetTransform(), Vec3(local));
    const Vec2 scale = UIRoot::ScaleInRoot(GetTransform());
    const float hw = std::abs(p->clipSize.x * scale.x) * 0.5f, hh = std::abs(p->clipSize.y * scale.y) * 0.5f;
    return Restrict({AxisOffset(c.x, c.x + c.w, centre.x - hw, centre.x + hw),
                     AxisOffset(c.y, c.y + c.h, centre.y - hh, centre.y + hh)});
}

void UIScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 off = ConstrainOffset();
    if (off.Length() == 0.0f) return;
    if (instant) {
        MoveRelative(off);
        LateUpdate();
        return;
    }
    velocity_ = {};
    moving_ = springing_ = restrictPending_ = true;
}

void UIScrollView::Settle() {
    if (restrictPending_) MoveRelative(ConstrainOffset()); // the last fraction of a pixel
    velocity_ = {};
    moving_ = springing_ = restrictPending_ = false;
    onStoppedMoving.Invoke();
}

void UIScrollView::StepSpring(float dt) {
    const Vec2 off = ConstrainOffset();
    if (off.Length() < SNAP_DISTANCE) {
        Settle();
        return;
    }
    MoveRelative(off * (1.0f - std::exp(-springStrength * dt)));
}

void UIScrollView::Update() {
    const float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Smoothed, so one jittery frame before release does not decide the throw.
        velocity_ = velocity_ * 0.5f + (pending_ / dt) * 0.5f;
        pending_ = {};
        return;
    }
    if (!moving_) return;
    if (springing_) {
        StepSpring(dt);
        return;
    }
    MoveRelative(velocity_ * dt);
    velocity_ = velocity_ * std::exp(-dampenStrength * dt);
    const bool resting = velocity_.Length() < REST_SPEED;
    if (restrictPending_) {
        // A throw back towards the window may run on; one that carries the content further
        // out (or dies outside) hands over to the spring.
        const Vec2 off = ConstrainOffset();
        const bool outside = off.Length() >= SNAP_DISTANCE;
        const bool outwards = off.x * velocity_.x + off.y * velocity_.y <= 0.0f;
        if (outside && (resting || outwards)) {
            velocity_ = {};
            springing_ = true;
            return;
        }
    }
    if (resting) Settle();
}

void UIScrollView::LateUpdate() {
    if (UIPanel* p = GetGameObject().GetComponent<UIPanel>()) {
        const Vec3 now = GetTransform().LocalPosition();
        p->clipOffset = {start_.x - now.x, start_.y - now.y};
    }
}

void UIScrollView::OnUIPress(bool down) {
    if (dragging_) return;
    if (down) {
        // A press catches the content wherever it is ...
        StopMomentum();
        moving_ = false;
    } else if (restrictWithinPanel && ConstrainOffset().Length() > 0.0f) {
        // ... and letting go without a drag still brings it back within bounds.
        moving_ = springing_ = restrictPending_ = true;
    }
}

void UIScrollView::OnUIDragStart() {
    Start();
    dragging_ = true;
    moving_ = springing_ = restrictPending_ = false;
    velocity_ = pending_ = {};
    onDragStarted.Invoke();
}

void UIScrollView::OnUIDrag(Vec2 delta) {
    delta = Restrict(delta);
    MoveRelative(delta);
    pending_ += delta;
}

void UIScrollView::OnUIDragEnd() {
    if (!dragging_) return;
    dragging_ = false;
    velocity_ = velocity_ * momentumAmount;
    restrictPending_ = restrictWithinPanel;
    moving_ = velocity_.Length() >= REST_SPEED || (restrictPending_ && ConstrainOffset().Length() > 0.0f);
    pending_ = {};
    onDragFinished.Invoke();
}

} // namespace engine
