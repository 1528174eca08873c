/*
 * Turns the keyboard and one game controller into a ControlState snapshot whenever Read is called.
 * Read answers from the override first, then returns an all-default state if SDL video is not
 * running, and only after that touches the devices. EnsurePad keeps the controller handle current,
 * and Close undoes what it opened so that a later Read can start afresh. The state sits in
 * file-level variables without a lock, which is why one thread has to make all the calls.
 */
#include "engine/os/DeviceControls.h"

#include <cmath>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<ControlState> g_override;
SDL_GameController* g_pad = nullptr;
Uint32 g_nextScan = 0;
bool g_padSystem = false;
bool g_padSystemFailed = false;

// Sticks rest a little off centre; ignore the first fifth of the travel.
constexpr float DEAD_ZONE = 0.2f;

void EnsurePad() {
    if (g_pad && !SDL_GameControllerGetAttached(g_pad)) {
        Log::Info("game controller unplugged");
        SDL_GameControllerClose(g_pad);
        g_pad = nullptr;
    }
    if (g_pad) return;
    const Uint32 now = SDL_GetTicks();
    if (now < g_nextScan) return;
    // Set before the attempt, so a scan that finds nothing also waits 1000 ms. Starting from 0
    // lets the first call scan at once.
    g_nextScan = now + 1000;
    if (!g_padSystem && !g_padSystemFailed) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            // Remembered so that later scans neither retry nor log again until Close clears it.
            g_padSystemFailed = true;
            Log::Info("no game controller support: ", SDL_GetError());
            return;
        }
        g_padSystem = true;
    }
    if (!g_padSystem) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if ((g_pad = SDL_GameControllerOpen(i))) {
            const char* name = SDL_GameControllerName(g_pad);
            Log::Info("game controller: ", name ? name : "(unnamed)");
            return;
        }
    }
}

} // namespace

ControlState DeviceControls::Read() {
    if (g_override) return *g_override;
    ControlState s;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return s;

    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    auto held = [&](SDL_Scancode code) { return keys && code < count && keys[code]; };
    s.keyLeft = held(SDL_SCANCODE_LEFT) || held(SDL_SCANCODE_A);
    s.keyRight = held(SDL_SCANCODE_RIGHT) || held(SDL_SCANCODE_D);
    s.keyFire = held(SDL_SCANCODE_SPACE);

    EnsurePad();
    if (g_pad) {
        s.padConnected = true;
        float x = static_cast<float>(SDL_GameControllerGetAxis(g_pad, SDL_CONTROLLER_AXIS_LEFTX)) / 32767.0f;
        // The zone is cut, not rescaled: a raw 6553 (0.19998) becomes 0, while 6554 stays at about
        // 0.2. Full left is -32768, about -1.00003 here, hence the clamp below.
        if (!std::isfinite(x) || std::fabs(x) < DEAD_ZONE) x = 0.0f;
        if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) x = -1.0f;
        if (SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) x = 1.0f;
        s.padX = x < -1.0f ? -1.0f : (x > 1.0f ? 1.0f : x);
        s.padFire = SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_A) ||
                    SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_B) ||
                    SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_X) ||
                    SDL_GameControllerGetButton(g_pad, SDL_CONTROLLER_BUTTON_Y);
    }
    return s;
}

void DeviceControls::SetOverride(std::optional<ControlState> state) { g_override = state; }

void DeviceControls::Close() {
    // The controller must be closed before its subsystem shuts down.
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    if (g_padSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g_padSystem = false;
    g_padSystemFailed = false;
    g_nextScan = 0;
}

} // namespace engine
