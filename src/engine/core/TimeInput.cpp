// Static facades over the running engine's clocks, pointer and screen.

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

// Looks up the running engine on each call and returns a reference to its own clock, so the
// setters below change the live values.
TimeState& Time::State() { return Engine::Current().GetTime(); }
float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::GameTime() { return State().time; }
float Time::UnscaledTime() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
// With 0 as the first argument, a NaN scale also ends up as 0, just as -1 does. The deltaTime
// already stored is not rescaled.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
int Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }

InputState& Input::State() { return Engine::Current().GetInput(); }
// Only button 0 exists here; any other index reads as not pressed.
bool Input::GetMouseButton(int button) { return button == 0 && State().held; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && State().pressedThisFrame; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().releasedThisFrame; }
Vec2 Input::MousePosition() {
    const InputState& s = State();
    // Flips y to count up from the bottom edge: at height 720, a stored y of 100 becomes 620.
    return {s.screen.x, static_cast<float>(s.screenHeight) - s.screen.y};
}
Vec2 Input::DesignPosition() { return State().design; }
void Input::Post(EPointerPhase phase, Vec2 design) {
    // Only queues the event, so the button flags and positions stay as they were when this
    // returns. The design point fills both fields unconverted.
    State().posted.push_back(PointerEvent{.phase = phase, .screen = design, .design = design});
}

// The size is read from the input state, the same height that MousePosition flips against.
int Screen::Width() { return Input::State().screenWidth; }
int Screen::Height() { return Input::State().screenHeight; }

} // namespace engine
