#pragma once
/// Keys and game controllers, read as plain state once a frame: desktop players can drive
/// without a mouse. Headless runs (no video) read nothing.

#include <optional>

namespace engine {

/// What the keyboard and the first attached game controller say now.
struct ControlState {
    bool keyLeft = false;   ///< Left arrow or A held
    bool keyRight = false;  ///< Right arrow or D held
    bool keyFire = false;   ///< Space held
    bool padConnected = false; ///< a game controller is attached
    float padX = 0.0f;      ///< left stick x in −1..1 (dead zone applied), or ±1 for the d-pad
    bool padFire = false;   ///< any face button held
};

/// Static access to the devices (main thread only).
class DeviceControls {
public:
    /// The state now. Opens the first game controller it finds, closes one that was
    /// unplugged, and looks for a new one at most once a second.
    static ControlState Read();
    /// Replaces what Read returns (tests); std::nullopt goes back to the devices.
    static void SetOverride(std::optional<ControlState> state);
    /// Releases the open controller (the platform calls it before SDL shuts down).
    static void Close();
};

} // namespace engine
