#pragma once
/// The pointer (mouse or one finger) and the screen size, as the app loop last saw them.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Phase of a pointer event.
enum class EPointerPhase { Down, Drag, Up };

/// One pointer event in window pixels (origin top left), and in design pixels.
struct PointerEvent {
    EPointerPhase phase = EPointerPhase::Down; ///< what happened
    Vec2 screen{};  ///< window pixels, origin top left
    Vec2 design{};  ///< design pixels (750 × 1334 screen), origin top left
};

/// State of the pointer and the screen for this frame.
struct InputState {
    bool held = false;        ///< pointer is down
    bool pressedThisFrame = false;  ///< went down this frame
    bool releasedThisFrame = false; ///< went up this frame
    Vec2 screen{};            ///< last position, window pixels, origin top left
    Vec2 design{};            ///< last position, design pixels
    int screenWidth = 750;    ///< window width in pixels
    int screenHeight = 1334;  ///< window height in pixels
    std::vector<PointerEvent> posted; ///< events the program posted, delivered at the next input phase
};

/// Static facade over the running engine's InputState.
class Input {
public:
    /// Pointer is down (button 0 is the only one).
    static bool GetMouseButton(int button = 0);
    /// Pointer went down this frame.
    static bool GetMouseButtonDown(int button = 0);
    /// Pointer went up this frame.
    static bool GetMouseButtonUp(int button = 0);
    /// Last pointer position in window pixels with y up (origin bottom left), as screens do.
    static Vec2 MousePosition();
    /// Last pointer position in design pixels, origin top left.
    static Vec2 DesignPosition();
    /// Queues a pointer event at `design` pixels for the next frame's input phase, where it
    /// is delivered as one from the platform: a finger the program itself moves.
    static void Post(EPointerPhase phase, Vec2 design);
    /// The state the app loop fills in.
    static InputState& State();
};

/// The window's size in pixels.
class Screen {
public:
    /// Width in pixels.
    static int Width();
    /// Height in pixels.
    static int Height();
};

} // namespace engine
