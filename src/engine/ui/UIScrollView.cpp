#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {
constexpr float REST_SPEED = 2.0f; // design pixels per second below which momentum stops
}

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
    velocity_ = {};
    GetTransform().SetLocalPosition(start_);
    LateUpdate();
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
    MoveRelative(velocity_ * dt);
    velocity_ = velocity_ * std::exp(-dampenStrength * dt);
    if (velocity_.Length() < REST_SPEED) {
        velocity_ = {};
        moving_ = false;
        onStoppedMoving.Invoke();
    }
}

void UIScrollView::LateUpdate() {
    if (UIPanel* p = GetGameObject().GetComponent<UIPanel>()) {
        const Vec3 now = GetTransform().LocalPosition();
        p->clipOffset = {start_.x - now.x, start_.y - now.y};
    }
}

void UIScrollView::OnUIPress(bool down) {
    if (down && !dragging_) {
        velocity_ = {};
        moving_ = false;
    }
}

void UIScrollView::OnUIDragStart() {
    Start();
    dragging_ = true;
    moving_ = false;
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
    moving_ = velocity_.Length() >= REST_SPEED;
    pending_ = {};
    onDragFinished.Invoke();
}

} // namespace engine
