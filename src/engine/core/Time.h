#pragma once
/// Frame time, game time under a time scale, and the frame-rate target.

namespace engine {

/// The clock values of the running engine, advanced once per frame by the app loop.
struct TimeState {
    float deltaTime = 0.0f;          ///< game seconds of this frame (unscaled × timeScale)
    float unscaledDeltaTime = 0.0f;  ///< real seconds of this frame
    float time = 0.0f;               ///< game seconds since start
    float unscaledTime = 0.0f;       ///< real seconds since start
    float timeScale = 1.0f;          ///< 0 pauses game time
    int frameCount = 0;              ///< frames begun since start
    int targetFrameRate = 60;        ///< frames per second the windowed loop paces to
    float fixedDeltaTime = 1.0f / 50.0f; ///< automatic physics step
    float maximumDeltaTime = 1.0f / 3.0f; ///< cap on one frame's time, so a stall never explodes the game
};

/// Static facade over the running engine's TimeState.
class Time {
public:
    /// Game seconds of this frame.
    static float DeltaTime();
    /// Real seconds of this frame.
    static float UnscaledDeltaTime();
    /// Game seconds since start.
    static float GameTime();
    /// Real seconds since start.
    static float UnscaledTime();
    /// Current time scale.
    static float TimeScale();
    /// Sets the time scale (clamped at 0; 0 pauses game time).
    static void SetTimeScale(float scale);
    /// Frames begun since start.
    static int FrameCount();
    /// Frame-rate target of the windowed loop.
    static int TargetFrameRate();
    /// Sets the frame-rate target (values below 1 mean "as fast as vsync allows").
    static void SetTargetFrameRate(int fps);
    /// The automatic physics step in game seconds.
    static float FixedDeltaTime();
    /// Direct access for the app loop and tests.
    static TimeState& State();
};

} // namespace engine
