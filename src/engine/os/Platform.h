#pragma once
/// The desktop platform: SDL start-up, the window and the event pump. Headless runs make
/// no window and touch no device.

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/os/ScreenMapping.h"

struct SDL_Window;

namespace engine {

/// How to start the platform.
struct PlatformDef {
    bool headless = false;            ///< no window, no devices
    int width = 450;                  ///< window width in screen points (scaled to the display)
    int height = 800;                 ///< window height in screen points
    std::string title = "Splitstone"; ///< window title
};

/// What happened since the last poll.
struct PlatformEvents {
    bool quit = false;                 ///< window closed or the process asked to stop
    bool focusLost = false;            ///< the window lost the focus
    bool focusGained = false;          ///< the window gained the focus
    bool enteredBackground = false;    ///< the app is going to the background
    bool enteredForeground = false;    ///< the app came back
    bool resized = false;              ///< the window's pixel size changed
    std::vector<PointerEvent> pointer; ///< pointer events in arrival order
    std::vector<std::string> droppedFiles; ///< files dropped onto the window
};

/// Owns SDL's video subsystem and the window.
class Platform {
public:
    /// Starts SDL (video and events) unless headless.
    explicit Platform(const PlatformDef& def);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// True when there is no window.
    bool IsHeadless() const { return window_ == nullptr; }
    /// The window, or nullptr headless.
    SDL_Window* Window() const { return window_; }
    /// The drawable size in pixels (design size headless).
    void PixelSize(int& w, int& h) const;
    /// The design-screen fit for the current pixel size.
    ScreenMapping Mapping() const;
    /// Reads every pending event.
    PlatformEvents Poll();
    /// Real seconds since the platform started (a steady clock).
    double Seconds() const;
    /// Sleeps the frame thread until `untilSeconds` (from Seconds()).
    void WaitUntil(double untilSeconds) const;
    /// Switches between windowed and fullscreen-desktop.
    void ToggleFullscreen();

private:
    SDL_Window* window_ = nullptr;
    bool sdlStarted_ = false;
    bool held_ = false;
};

/// Set by the SIGINT/SIGTERM/SIGHUP handlers; the loop quits cleanly when it sees it.
bool QuitSignalled();
/// Installs the SIGINT/SIGTERM/SIGHUP handlers (SIGHUP stays ignored when it was, as under nohup).
void InstallQuitSignalHandlers();

} // namespace engine
