/*
 * Finds points where a press would land and turns gestures into pointer events, at most one per
 * frame. The static finders work in design pixels and test a candidate against the window, the
 * widget router and, for the field, the physics colliders; they return nothing when no point
 * qualifies. Gestures fill a shared step queue, and `PostNext` takes one step from it, called
 * straight away by the gesture and then by `Update` in later frames. Tap, drag and swipe are
 * dropped unless the finger is idle, while hold and lift discard whatever is queued.
 */
#include "game/player/AutopilotFinger.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/os/ScreenMapping.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UIWidget.h"
#include "game/player/UserInput.h"

namespace game {
namespace {

// World heights tried for a press on the field: low first, where the screens leave room
// during a battle and the finger hides the least of it.
constexpr float FIELD_HEIGHTS[] = {-3.3f, -2.5f, -1.5f, -4.0f, 0.0f, 1.5f, 3.0f};

engine::ScreenMapping WindowMapping() {
    return engine::ScreenMapping::ForWindow(static_cast<float>(engine::Screen::Width()),
                                            static_cast<float>(engine::Screen::Height()));
}

bool OnScreen(engine::Vec2 design) {
    const engine::ScreenMapping m = WindowMapping();
    const engine::Vec2 w = m.ToWindow(design);
    // The far edges are exclusive: in a window 720 wide, x = 0 passes and x = 720 does not.
    return w.x >= 0.0f && w.y >= 0.0f && w.x < m.windowWidth && w.y < m.windowHeight;
}

bool TakesInput(const engine::GameObject& o) {
    for (const auto& c : o.Components())
        if (auto* r = engine::ComponentCast<const engine::UIEventReceiver>(c.get()); r && c->IsActiveAndEnabled() && r->AcceptsInput())
            return true;
    return false;
}

// The collider a press at `design` would reach when no widget takes it.
engine::GameObject* ColliderAt(engine::Vec2 design) {
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::UIRouter::DesignToWorld(design));
    return hit && hit->IsActiveAndEnabled() ? &hit->GetGameObject() : nullptr;
}

// The design pixel whose press the input area reads as world point `world` (the inverse of
// UserInput::AdjustScreenPos through the window's fit).
engine::Vec2 DesignFor(engine::Vec2 world) {
    const engine::ScreenMapping m = WindowMapping();
    const float w = m.windowWidth, h = m.windowHeight;
    // Sampling the mapping at two opposite corners gives its scale and offset, which can be
    // inverted as long as it is linear on each axis.
    const engine::Vec2 span{UserInput::AdjustScreenPos({w, h}) - UserInput::AdjustScreenPos({0.0f, 0.0f})};
    const engine::Vec2 low = UserInput::AdjustScreenPos({0.0f, 0.0f});
    const float x = (world.x - low.x) / span.x * w;
    const float yUp = (world.y - low.y) / span.y * h;
    // Window y runs downwards while yUp runs upwards, hence the flip. With low.y = -5, span.y = 10
    // and h = 1000, world y = -3 gives yUp = 200 and window y = 800.
    return m.ToDesign({x, h - yUp});
}

} // namespace

std::optional<engine::Vec2> AutopilotFinger::PressableAt(const engine::GameObject& button) {
    if (!button.IsActiveInHierarchy() || !TakesInput(button)) return std::nullopt;
    const auto* widget = button.GetComponent<engine::UIWidget>();
    if (!widget) return std::nullopt;
    const engine::Rect r = widget->ScreenRect();
    const engine::Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // The widget on top must be the button itself; even a child widget covering the middle rules
    // the press out.
    if (!OnScreen(p) || engine::UIRouter::WidgetAt(p) != &button) return std::nullopt;
    return p;
}

std::optional<engine::Vec2> AutopilotFinger::FieldAt(float worldX) {
    for (float y : FIELD_HEIGHTS) {
        const engine::Vec2 p = DesignFor({worldX, y});
        if (!OnScreen(p) || engine::UIRouter::WidgetAt(p)) continue;
        engine::GameObject* under = ColliderAt(p);
        const UserInput* input = under ? under->GetComponent<UserInput>() : nullptr;
        // A collider without an enabled input area does not end the search; the next height is
        // tried.
        if (input && input->isEnable) return p;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> AutopilotFinger::OpenSpot() {
    for (float y : FIELD_HEIGHTS) {
        const engine::Vec2 p = DesignFor({0.0f, y});
        if (OnScreen(p) && !engine::UIRouter::WidgetAt(p) && ColliderAt(p)) return p;
    }
    return std::nullopt;
}

std::optional<engine::Vec2> AutopilotFinger::SwipeableAt(const engine::GameObject& view) {
    if (!view.IsActiveInHierarchy() || !TakesInput(view)) return std::nullopt;
    const auto* panel = view.GetComponent<engine::UIPanel>();
    engine::Rect r{};
    if (!panel || !panel->ScreenClip(r)) return std::nullopt;
    const engine::Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    if (!OnScreen(p)) return std::nullopt;
    // The router hands a press on a cell's picture, or on the bare window, to the view.
    for (const engine::GameObject* o = engine::UIRouter::WidgetAt(p); o; o = o->Parent())
        if (o == &view) return p;
    return std::nullopt;
}

void AutopilotFinger::Tap(engine::Vec2 at) {
    if (!Idle()) return;
    steps_ = {{engine::EPointerPhase::Down, at}, {engine::EPointerPhase::Up, at}};
    PostNext();
}

void AutopilotFinger::Drag(engine::Vec2 at, int frames) {
    if (!Idle()) return;
    steps_.push_back({engine::EPointerPhase::Down, at});
    // Steps without a phase post nothing but use up a frame each: with frames = 3 the lift goes
    // out four frames after the press at the earliest.
    for (int i = 0; i < frames; ++i) steps_.push_back({std::nullopt, at});
    steps_.push_back({engine::EPointerPhase::Up, at});
    PostNext();
}

void AutopilotFinger::Swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
    if (!Idle()) return;
    steps_.push_back({engine::EPointerPhase::Down, from});
    // With frames = 4 the slide stops at 0.25, 0.5, 0.75 and 1, so the finger is already at `to`
    // before it lifts. Zero frames skips the loop, and with it the division.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        steps_.push_back({engine::EPointerPhase::Drag, from + (to - from) * t});
    }
    steps_.push_back({engine::EPointerPhase::Up, to});
    PostNext();
}

void AutopilotFinger::Hold(engine::Vec2 at) {
    steps_.clear();
    if (!held_) steps_.push_back({engine::EPointerPhase::Down, at});
    else if ((at - at_).Length() > 0.5f) steps_.push_back({engine::EPointerPhase::Drag, at});
    PostNext();
}

void AutopilotFinger::Lift() {
    steps_.clear();
    if (held_) steps_.push_back({engine::EPointerPhase::Up, at_});
    PostNext();
}

void AutopilotFinger::Update() { PostNext(); }

void AutopilotFinger::PostNext() {
    const int frame = engine::Time::FrameCount();
    if (steps_.empty() || frame == postedFrame_) return;
    const Step step = steps_.front();
    steps_.pop_front();
    // Set before the pause check, so a pause also fills its frame and a second call in that frame
    // cannot run the next step.
    postedFrame_ = frame;
    if (!step.phase) return;
    engine::Input::Post(*step.phase, step.at);
    at_ = step.at;
    // Follows posted events, not queued ones, which is why being idle also requires an empty
    // queue.
    held_ = *step.phase != engine::EPointerPhase::Up;
}

} // namespace game
