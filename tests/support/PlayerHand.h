#pragma once
// A player's hand on a running app: taps, drags and swipes that go through the pointer
// router, aimed only at widgets a player could touch. A tap on a widget that is hidden,
// disabled or covered by another one fails the test instead of reaching it anyway, so a
// journey written with these proves the player can get there. Its events reach the game
// in the next frame's input phase, as a real finger's do, so the pointer position the
// game reads (Input) follows the hand as well.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/os/ScreenMapping.h"
#include "engine/ui/UIRouter.h"
#include "engine/ui/UIWidget.h"
#include "support/UiTest.h"

namespace test {

class PlayerHand {
public:
    explicit PlayerHand(engine::App& app) : app_(app) {}

    /// The middle of the widget at `path` in design pixels, when a press there would reach
    /// it (it is shown, takes input and nothing lies on top of it); otherwise a failure that
    /// says what is in the way.
    ::testing::AssertionResult Reachable(std::string_view path, engine::Vec2* at = nullptr) const {
        engine::GameObject* o = engine::GameObject::Find(path);
        if (!o) return ::testing::AssertionFailure() << "no object at '" << path << "'";
        if (!o->IsActiveInHierarchy()) return ::testing::AssertionFailure() << "'" << path << "' is not shown";
        auto* widget = o->GetComponent<engine::UIWidget>();
        if (!widget) return ::testing::AssertionFailure() << "'" << path << "' is not a widget";
        const engine::Rect r = widget->ScreenRect();
        const engine::Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        if (!OnScreen(p)) return ::testing::AssertionFailure() << "'" << path << "' is off the screen";
        // The router hands a press to the topmost widget itself, not to its parents: a child
        // that catches presses (a dim, a blocker) swallows them as surely as a panel on top.
        engine::GameObject* top = engine::UIRouter::WidgetAt(p);
        if (top != o)
            return ::testing::AssertionFailure()
                   << "a press on '" << path << "' lands on '" << (top ? top->Name() : std::string("nothing"))
                   << (top && Within(top, o) ? "', a child of it that keeps the press" : "'");
        if (at) *at = p;
        return ::testing::AssertionSuccess();
    }

    /// Taps the widget at `path` (press, a frame, release, a frame) when a player could.
    ::testing::AssertionResult Tap(std::string_view path) {
        engine::Vec2 p{};
        auto reachable = Reachable(path, &p);
        if (!reachable) return reachable;
        TapAt(p);
        return ::testing::AssertionSuccess();
    }

    /// Taps at design pixel `p`, whatever is there.
    void TapAt(engine::Vec2 p) {
        Send(engine::EPointerPhase::Down, p);
        app_.RunFrame();
        Send(engine::EPointerPhase::Up, p);
        app_.RunFrame();
    }

    /// Presses at `from`, moves to `to` over `frames` frames (one drag event each), and
    /// releases there unless `hold` is set.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, bool hold = false) {
        Send(engine::EPointerPhase::Down, from);
        app_.RunFrame();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Send(engine::EPointerPhase::Drag, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            app_.RunFrame();
        }
        if (!hold) Release(to);
    }

    /// Puts the finger down at `p` and runs a frame; it stays down until Release.
    void Press(engine::Vec2 p) {
        Send(engine::EPointerPhase::Down, p);
        app_.RunFrame();
    }

    /// Moves the finger that is down to `p` (one drag event) and runs a frame.
    void MoveTo(engine::Vec2 p) {
        Send(engine::EPointerPhase::Drag, p);
        app_.RunFrame();
    }

    /// Presses at `from` and then, for up to `frames` frames, moves the finger to where
    /// `target` says (one drag event a frame), calling `done` after each frame; stops once it
    /// returns true. The finger stays down: a finger that chases something on the field.
    void Follow(engine::Vec2 from, int frames, const std::function<engine::Vec2()>& target,
                const std::function<bool()>& done) {
        Press(from);
        for (int frame = 0; frame < frames; ++frame) {
            MoveTo(target());
            if (done()) return;
        }
    }

    /// True when a press at `p` reaches no widget, so it lands on the field under it.
    static bool OnTheField(engine::Vec2 p) { return OnScreen(p) && engine::UIRouter::WidgetAt(p) == nullptr; }

    /// True when design pixel `p` lies inside the window (a taller or wider window shows
    /// more than the design screen).
    static bool OnScreen(engine::Vec2 p) {
        const engine::ScreenMapping m = engine::ScreenMapping::ForWindow(static_cast<float>(engine::Screen::Width()),
                                                                          static_cast<float>(engine::Screen::Height()));
        const engine::Vec2 w = m.ToWindow(p);
        return w.x >= 0.0f && w.y >= 0.0f && w.x < m.windowWidth && w.y < m.windowHeight;
    }

    /// Lifts the finger at `p`.
    void Release(engine::Vec2 p) {
        Send(engine::EPointerPhase::Up, p);
        app_.RunFrame();
    }

    /// A horizontal swipe of `dx` design pixels starting in the middle of the widget at
    /// `path`, when a player could press there.
    ::testing::AssertionResult Swipe(std::string_view path, float dx, int frames = 8) {
        engine::Vec2 p{};
        auto reachable = Reachable(path, &p);
        if (!reachable) return reachable;
        Drag(p, {p.x + dx, p.y}, frames);
        return ::testing::AssertionSuccess();
    }

    /// Runs `n` frames with the hand off the screen.
    void Wait(int n) {
        for (int i = 0; i < n; ++i) app_.RunFrame();
    }

private:
    static void Send(engine::EPointerPhase phase, engine::Vec2 p) { engine::Input::Post(phase, p); }

    static bool Within(const engine::GameObject* o, const engine::GameObject* ancestor) {
        for (; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }

    engine::App& app_;
};

} // namespace test
