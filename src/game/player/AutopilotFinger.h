#pragma once
// The autopilot's one finger on the glass. Every gesture is a pointer event posted for the
// next frame's input phase, aimed only where a player's press would land: on a button that
// is on screen, takes input and lies on top, or on the field where a press reaches the input
// area and so moves the car. At most one event a frame, as from a real finger; the battle
// autopilot and the menu player on the same car share it.

#include <deque>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine { class GameObject; }

namespace game {

class AutopilotFinger : public engine::Cloneable<AutopilotFinger, engine::Behaviour> {
public:
    /// The middle of `button` when a press there would reach it: shown, on screen, taking
    /// input and not covered by another widget.
    static std::optional<engine::Vec2> PressableAt(const engine::GameObject& button);
    /// A point over world x `worldX` where a press reaches the input area (no widget over
    /// it), trying heights from low on the field upwards.
    static std::optional<engine::Vec2> FieldAt(float worldX);
    /// A point where a press reaches no widget but some collider (a scene's tap area).
    static std::optional<engine::Vec2> OpenSpot();
    /// The middle of the window of scroll view `view` when a press there would drag it:
    /// shown, on screen, and what lies on top there belongs to the view.
    static std::optional<engine::Vec2> SwipeableAt(const engine::GameObject& view);

    /// Up, with nothing queued.
    bool Idle() const { return !held_ && steps_.empty(); }
    bool Held() const { return held_; }

    /// Press and lift at `at` (when idle).
    void Tap(engine::Vec2 at);
    /// Press at `at`, stay down `frames` frames, lift (when idle).
    void Drag(engine::Vec2 at, int frames);
    /// Press at `from`, slide to `to` over `frames` frames, lift there (when idle).
    void Swipe(engine::Vec2 from, engine::Vec2 to, int frames);
    /// Press at `at`, or slide there when down; stays down. Takes over a gesture under way.
    void Hold(engine::Vec2 at);
    /// Lift the finger where it is; drops what was queued.
    void Lift();

    void Update() override;

private:
    struct Step {
        std::optional<engine::EPointerPhase> phase; ///< none: stay as it is this frame
        engine::Vec2 at{};
    };
    void PostNext();

    std::deque<Step> steps_;
    bool held_ = false;
    engine::Vec2 at_{};
    int postedFrame_ = -1;
};

} // namespace game
