/*
 * Owns the SDL window and turns SDL's event queue into one PlatformEvents value per Poll. Signal
 * handlers only raise a process-wide flag, which Poll reports as a quit. Without a window, in a
 * headless run or after a failed start, Poll still reports signals and PixelSize answers with the
 * design size. Seconds and WaitUntil share one steady time line.
 */
#include "engine/os/Platform.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Atomic because a handler can interrupt any code; storing a flag is about all a handler may do.
// Nothing here resets it, so every Poll after a signal reports quit.
std::atomic<bool> g_quitSignal{false};

void OnSignal(int) { g_quitSignal.store(true); }

// Set during static initialisation, so Seconds counts from about program start; a steady clock
// ignores changes to the system time.
const auto g_start = std::chrono::steady_clock::now();

} // namespace

bool QuitSignalled() { return g_quitSignal.load(); }

void InstallQuitSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The terminal closing ends the session like any other stop, report and save included;
    // unless the game was started under nohup, which asked for it to play on.
    if (std::signal(SIGHUP, OnSignal) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

Platform::Platform(const PlatformDef& def) {
    if (def.headless) return;
    // Touches arrive as SDL finger events *and* synthesised mouse events; we take the mouse
    // ones only, so each press is handled once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure is logged, not thrown: the object stays usable without a window, and sdlStarted_
    // keeps the destructor from quitting what never started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("cannot start the video system: ", SDL_GetError());
        return;
    }
    sdlStarted_ = true;
    int w = def.width, h = def.height;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) {
        // Portrait window at about 80 % of the display height, never larger than the display.
        const int target = static_cast<int>(mode.h * 0.8);
        // The requested size stays if the target lies between one and two times its height. For
        // 720x1280 on a 1080-high display the target is 864, below 1280, so the window becomes
        // 486x864; at 2000 the target is 1600 and 1280 stays.
        if (target < h || target > h * 2) {
            h = target;
            // Uses the new height and multiplies before dividing, so integer division does not
            // lose the aspect ratio.
            w = h * def.width / def.height;
        }
    }
    window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Log::Error("cannot open the window: ", SDL_GetError());
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
}

Platform::~Platform() {
    // The window goes before the video system it belongs to.
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The design size is the answer without a window; otherwise the renderer's output size is
// preferred, and the window's own pixel size serves when there is no renderer or it cannot tell.
void Platform::PixelSize(int& w, int& h) const {
    w = static_cast<int>(DESIGN_WIDTH);
    h = static_cast<int>(DESIGN_HEIGHT);
    if (!window_) return;
    if (SDL_Renderer* r = SDL_GetRenderer(window_)) {
        if (SDL_GetRendererOutputSize(r, &w, &h) == 0) return;
    }
    SDL_GetWindowSizeInPixels(window_, &w, &h);
}

ScreenMapping Platform::Mapping() const {
    int w = 0, h = 0;
    PixelSize(w, h);
    return ScreenMapping::ForWindow(static_cast<float>(w), static_cast<float>(h));
}

PlatformEvents Platform::Poll() {
    PlatformEvents out;
    if (QuitSignalled()) out.quit = true;
    if (!window_) return out;
    int winW = 1, winH = 1, pixW = 1, pixH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    PixelSize(pixW, pixH);
    // Mouse positions come in window units, which differ from pixels on high-density displays: a
    // window 400 units wide with 800 pixels gives a factor of 2, so x = 150 becomes 300. The lower
    // bound of 1 prevents a division by zero.
    const float sx = static_cast<float>(pixW) / static_cast<float>(std::max(1, winW));
    const float sy = static_cast<float>(pixH) / static_cast<float>(std::max(1, winH));
    // Scale and mapping are taken once, before the loop, so all pointer events of one Poll share
    // them.
    const ScreenMapping map = Mapping();
    auto pointer = [&](EPointerPhase phase, int x, int y) {
        PointerEvent e;
        e.phase = phase;
        e.screen = {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
        e.design = map.ToDesign(e.screen);
        out.pointer.push_back(e);
    };
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: out.enteredBackground = true; break;
        case SDL_APP_DIDENTERFOREGROUND: out.enteredForeground = true; break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.focusLost = true;
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.focusGained = true;
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) out.quit = true;
            break;
        case SDL_KEYDOWN:
            if (ev.key.keysym.sym == SDLK_F11 ||
                (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))
                ToggleFullscreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // held_ outlives the call, so a drag may span many Polls.
            if (ev.button.button == SDL_BUTTON_LEFT) { held_ = true; pointer(EPointerPhase::Down, ev.button.x, ev.button.y); }
            break;
        case SDL_MOUSEMOTION:
            // Movement without a press that began in the window is dropped, so a Drag always
            // follows a Down.
            if (held_) pointer(EPointerPhase::Drag, ev.motion.x, ev.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT && held_) { held_ = false; pointer(EPointerPhase::Up, ev.button.x, ev.button.y); }
            break;
        case SDL_DROPFILE:
            // SDL hands over ownership of the path, so it is copied first and then freed.
            if (ev.drop.file) { out.droppedFiles.emplace_back(ev.drop.file); SDL_free(ev.drop.file); }
            break;
        default: break;
        }
    }
    return out;
}

double Platform::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

void Platform::WaitUntil(double untilSeconds) const {
    const double now = Seconds();
    // A moment already past returns at once, so a late frame is not delayed further.
    if (untilSeconds > now) std::this_thread::sleep_for(std::chrono::duration<double>(untilSeconds - now));
}

void Platform::ToggleFullscreen() {
    if (!window_) return;
    // This SDL constant includes the plain fullscreen bit, so either kind of fullscreen counts and
    // is switched back to a window.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
