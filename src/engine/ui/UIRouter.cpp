#include "engine/ui/UIRouter.h"

#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/os/ScreenMapping.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {
UIRouter* g_router = nullptr;

// Handles to the components first: a handler may add, remove or destroy components.
std::vector<Ref<Component>> ComponentsOf(GameObject& o) {
    std::vector<Ref<Component>> out;
    for (auto& c : o.Components()) out.emplace_back(c.get());
    return out;
}

bool TakesInput(const GameObject& o) {
    for (auto& c : o.Components())
        if (auto* r = ComponentCast<const UIEventReceiver>(c.get()); r && c->IsActiveAndEnabled() && r->AcceptsInput())
            return true;
    return false;
}

template <class F> void ToReceivers(GameObject* o, F&& f) {
    if (!o) return;
    // The handle is resolved right before each call, so a component that an earlier handler
    // destroyed or disabled is skipped.
    for (auto& ref : ComponentsOf(*o))
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            if (auto* r = ComponentCast<UIEventReceiver>(c)) f(*r);
}

template <class F> void ToComponents(GameObject* o, F&& f) {
    if (!o) return;
    for (auto& ref : ComponentsOf(*o))
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) f(*c);
}

// The nearest object above `o` (not `o` itself) whose drag-taking receiver takes input now.
GameObject* ScrollViewAbove(const GameObject& o) {
    for (GameObject* a = o.Parent(); a; a = a->Parent())
        for (auto& c : a->Components())
            if (auto* r = ComponentCast<const UIEventReceiver>(c.get()); r && c->IsActiveAndEnabled() && r->WantsDrag() && r->AcceptsInput())
                return a;
    return nullptr;
}

bool Within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// The nearest object from `o` upwards with an enabled receiver that takes drags.
GameObject* DragTargetFor(GameObject* o) {
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* r = ComponentCast<UIEventReceiver>(c.get()); r && c->IsActiveAndEnabled() && r->WantsDrag())
                return o;
    return nullptr;
}
} // namespace

// Routers nest: each remembers the one it replaces, and the destructor puts that one back if this
// is still current.
UIRouter::UIRouter() : previous_(g_router) { g_router = this; }
UIRouter::~UIRouter() {
    if (g_router == this) g_router = previous_;
}
UIRouter* UIRouter::Current() { return g_router; }

Vec2 UIRouter::DesignToWorld(Vec2 d) {
    // Through the same view the world is drawn with, so a press lands on what it shows.
    if (Engine::TryCurrent()) {
        const ScreenMapping mapping =
            ScreenMapping::ForWindow(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        return Camera::MainView(mapping).WindowToWorld(mapping.ToWindow(d));
    }
    // Without an engine there is no view to go through, so the fixed scale applies: design (475,
    // 667) becomes (1, 0).
    return {(d.x - DESIGN_WIDTH * 0.5f) / PIXELS_PER_UNIT, (DESIGN_HEIGHT * 0.5f - d.y) / PIXELS_PER_UNIT};
}

UIRouter::Pick UIRouter::PickAt(Vec2 p) {
    struct Hit {
        GameObject* object = nullptr;
        GameObject* view = nullptr; // for content: the scroll view it belongs to
        int panel = 0, depth = 0;
    };
    // Later widgets win ties, as they draw later.
    auto onTop = [](const Hit& a, int panel, int depth) {
        return !a.object || panel > a.panel || (panel == a.panel && depth >= a.depth);
    };
    Hit taker, content;
    Renderable::ForEach([&](Renderable& r) {
        auto* w = ComponentCast<UIWidget>(&r);
        if (!w || !w->IsActiveAndEnabled()) return;
        GameObject& o = w->GetGameObject();
        const int panel = w->PanelDepth();
        if (w->raycastTarget || TakesInput(o)) {
            if (w->HitTest(p) && onTop(taker, panel, w->depth)) taker = {&o, nullptr, panel, w->depth};
            return;
        }
        // A cell of a scroll view is mostly pictures that take no input: a press on one, or
        // anywhere in the view's window, is the start of a drag of that view.
        GameObject* view = ScrollViewAbove(o);
        if (!view) return;
        if (w->HitTest(p)) {
            if (onTop(content, panel, w->depth)) content = {&o, view, panel, w->depth};
            return;
        }
        const auto* clip = view->GetComponent<UIPanel>();
        Rect window;
        if (clip && clip->ScreenClip(window) && p.x >= window.x && p.x <= window.x + window.w && p.y >= window.y &&
            p.y <= window.y + window.h && onTop(content, clip->depth, INT_MIN))
            content = {view, view, clip->depth, INT_MIN};
    });
    // An input-taking widget of the same view keeps its presses (a caption or a sticker
    // over a cell's button leaves the tap to the button).
    const bool contentWins = content.object &&
                             (!taker.object || ((content.panel > taker.panel || (content.panel == taker.panel && content.depth >= taker.depth)) &&
                                                !Within(taker.object, content.view)));
    if (!contentWins) return {taker.object, taker.object};
    GameObject* target = content.object;
    while (target && !TakesInput(*target)) target = target->Parent();
    return {content.object, target ? target : content.view};
}

GameObject* UIRouter::WidgetAt(Vec2 p) { return PickAt(p).widget; }

void UIRouter::OnPointer(const PointerEvent& e) {
    const Vec2 delta{e.design.x - last_.x, last_.y - e.design.y}; // y up, like widget space
    last_ = e.design;
    const Pick over = PickAt(e.design);
    hovered_ = Ref<GameObject>(over.widget);
    hoveredTarget_ = Ref<GameObject>(over.target);
    overUI_ = over.widget != nullptr;
    switch (e.phase) {
    case EPointerPhase::Down: Down(e.design); break;
    case EPointerPhase::Drag: Drag(e.design, delta); break;
    case EPointerPhase::Up: Up(e.design); break;
    }
}

void UIRouter::Down(Vec2 p) {
    if (held_) Up(p); // a lost release: finish the old press first
    held_ = true;
    pressFrame_ = true;
    pressAt_ = p;
    dragging_ = false;
    if (GameObject* w = hoveredTarget_.Get()) {
        pressed_ = Ref<GameObject>(w);
        dragTarget_ = Ref<GameObject>(DragTargetFor(w));
        pressInside_ = true;
        ToReceivers(w, [](UIEventReceiver& r) { if (r.AcceptsInput()) r.OnUIPress(true); });
        return;
    }
    if (!picker_) return;
    if (GameObject* c = picker_(DesignToWorld(p))) {
        collider_ = Ref<GameObject>(c);
        colliderInside_ = true;
        ToComponents(c, [](Component& k) { k.OnMouseDown(); });
    }
}

void UIRouter::Drag(Vec2 p, Vec2 delta) {
    if (!held_) return;
    if (GameObject* w = pressed_.Get()) {
        const Vec2 travel = p - pressAt_;
        if (!dragging_ && dragTarget_ && travel.Length() > dragThreshold) {
            dragging_ = true;
            // The press turns into a drag: the button under it stops looking pressed.
            if (pressInside_) ToReceivers(w, [](UIEventReceiver& r) { r.OnUIPress(false); });
            pressInside_ = false;
            ToReceivers(dragTarget_.Get(), [](UIEventReceiver& r) { r.OnUIDragStart(); });
        }
        if (dragging_) {
            ToReceivers(dragTarget_.Get(), [&](UIEventReceiver& r) { r.OnUIDrag(delta); });
            return;
        }
        const bool inside = hoveredTarget_.Get() == w;
        if (inside != pressInside_) {
            pressInside_ = inside;
            ToReceivers(w, [&](UIEventReceiver& r) { r.OnUIPress(inside); });
        }
        return;
    }
    if (GameObject* c = collider_.Get(); c && picker_) {
        const bool inside = picker_(DesignToWorld(p)) == c;
        if (colliderInside_ && !inside) ToComponents(c, [](Component& k) { k.OnMouseExit(); });
        colliderInside_ = inside;
    }
}

void UIRouter::Up(Vec2) {
    if (!held_) return;
    // Cleared before any handler runs, so a nested Up does nothing.
    held_ = false;
    if (GameObject* w = pressed_.Get()) {
        if (dragging_) {
            ToReceivers(dragTarget_.Get(), [](UIEventReceiver& r) { r.OnUIDragEnd(); });
        } else if (pressInside_) {
            // All receivers see the release before any sees the click.
            ToReceivers(w, [](UIEventReceiver& r) { r.OnUIPress(false); });
            ToReceivers(w, [](UIEventReceiver& r) { if (r.AcceptsInput()) r.OnUIClick(); });
        }
    }
    // Reaches the collider even if the pointer has since moved off it.
    if (GameObject* c = collider_.Get()) ToComponents(c, [](Component& k) { k.OnMouseUp(); });
    Reset();
}

// Clears the targets of the press but leaves held_ and the hover state to the callers.
void UIRouter::Reset() {
    pressed_.Reset();
    dragTarget_.Reset();
    collider_.Reset();
    dragging_ = pressInside_ = colliderInside_ = false;
}

void UIRouter::OnInputEnd() {
    if (pressFrame_) {
        // Cleared even when the press already ended within the same frame, so the flag never
        // carries over to a later one.
        pressFrame_ = false; // the press frame gets OnMouseDown only
        return;
    }
    if (!held_) return;
    if (GameObject* c = collider_.Get()) ToComponents(c, [](Component& k) { k.OnMouseDrag(); });
}

void UIRouter::OnSceneUnload(Scene&) {
    held_ = false;
    pressFrame_ = false;
    hovered_.Reset();
    hoveredTarget_.Reset();
    overUI_ = false;
    Reset();
}

// With no current router these answer false, nullptr and (0, 0).
bool UICamera::IsOverUI() { return g_router && g_router->IsOverUI(); }
GameObject* UICamera::HoveredObject() { return g_router ? g_router->HoveredObject() : nullptr; }
Vec2 UICamera::LastPosition() { return g_router ? g_router->LastPosition() : Vec2{}; }

} // namespace engine
