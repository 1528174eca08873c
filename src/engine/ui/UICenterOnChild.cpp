/*
 * Picks the child closest to the middle of the scroll view's clip window and glides the view until
 * that child sits there. The end of a drag triggers Recenter, which chooses a cell and hands it to
 * CenterOn; that sets the target position, and Update then moves the view a little each frame. A
 * new drag cancels the glide.
 */
#include "engine/ui/UICenterOnChild.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UICenterOnChild::View() const { return GetGameObject().GetComponentInParent<UIScrollView>(); }

void UICenterOnChild::Start() {
    if (UIScrollView* v = View())
        v->onDragFinished.Subscribe(this, [this] {
            // The subscription lasts as long as this component, so a disabled one is still called
            // and must ignore it.
            if (IsActiveAndEnabled()) Recenter();
        });
}

void UICenterOnChild::Recenter() {
    UIScrollView* view = View();
    if (!view) return;
    const UIPanel* panel = view->GetGameObject().GetComponent<UIPanel>();
    const Vec2 middle = panel ? panel->ClipCenterInRoot() : UIRoot::ToRoot(view->GetTransform());
    const GameObject* root = content ? content.Get() : &GetGameObject();
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < root->ChildCount(); ++i) {
        GameObject& c = root->Child(i);
        if (!c.IsActiveInHierarchy() || c.IsDestroying()) continue;
        const float d = (UIRoot::ToRoot(c.GetTransform()) - middle).Length();
        // Strictly less, so of two equally distant cells the earlier child wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    if (best) CenterOn(*best);
}

void UICenterOnChild::CenterOn(GameObject& cell) {
    UIScrollView* view = View();
    if (!view) return;
    const UIPanel* panel = view->GetGameObject().GetComponent<UIPanel>();
    const Vec2 middle = panel ? panel->ClipCenterInRoot() : UIRoot::ToRoot(view->GetTransform());
    Vec2 shift = middle - UIRoot::ToRoot(cell.GetTransform());
    // The axis the view does not scroll keeps its position.
    if (view->movement == EScrollMovement::Horizontal) shift.y = 0.0f;
    if (view->movement == EScrollMovement::Vertical) shift.x = 0.0f;
    view->StopMomentum();
    target_ = view->GetTransform().LocalPosition() + Vec3(shift);
    springing_ = true;
    centered_ = Ref<GameObject>(&cell);
    // Invoked last, so a handler that calls CenterOn again keeps its own target.
    onCenter.Invoke(&cell);
}

void UICenterOnChild::Update() {
    if (!springing_) return;
    UIScrollView* view = View();
    if (!view || view->IsDragging()) {
        springing_ = false;
        return;
    }
    Transform& t = view->GetTransform();
    // Exponential easing covers the same distance over a given time at any frame rate: strength 8
    // at 1/60 s gives k of about 0.125.
    const float k = 1.0f - std::exp(-springStrength * Time::UnscaledDeltaTime());
    Vec3 p = Lerp(t.LocalPosition(), target_, k);
    // Easing only approaches the target, so the last half unit is snapped to end the spring.
    if ((p - target_).Length() < 0.5f) {
        p = target_;
        springing_ = false;
    }
    t.SetLocalPosition(p);
}

} // namespace engine
