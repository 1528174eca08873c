#pragma once
/// Which SDL renderer a window gets. A GL driver that rasterises on the CPU (Mesa's
/// llvmpipe under Xvfb or a VNC server, a machine without a GPU driver) costs some 80 MB
/// and more time per frame than SDL's own software renderer; `auto` spots it and draws in
/// software, and a real GPU keeps the accelerated renderer.

#include <optional>
#include <string_view>

struct SDL_Window;

namespace engine {

/// What the player asked for (`--renderer`).
enum class ERendererChoice {
    Auto,     ///< the accelerated renderer unless its GL driver is a software rasteriser
    Software, ///< SDL's software renderer on a plain (non-GL) window surface
    Gpu,      ///< the accelerated renderer whatever its driver (software when there is none)
};

/// "auto", "software" or "gpu"; nullopt for anything else.
std::optional<ERendererChoice> ParseRendererChoice(std::string_view text);
/// The command-line word of `choice`.
const char* RendererChoiceName(ERendererChoice choice);

/// What is known about the display before any GL library is loaded.
struct DisplayFacts {
    bool driverNamed = false;    ///< SDL_RENDER_DRIVER names a driver: the player chose for SDL
    bool softwareGlForced = false; ///< LIBGL_ALWAYS_SOFTWARE or GALLIUM_DRIVER asks Mesa for software
    bool x11 = false;            ///< the window is on an X server
    bool directRendering = false; ///< that X server offers DRI3, DRI2 or NVIDIA's GLX (a GPU can draw)
};

/// How the backend makes a window's renderer.
enum class EWindowPlan {
    Software,            ///< SDL's software renderer at once, no GL loaded
    Accelerated,         ///< the accelerated renderer, kept whatever draws behind it
    AcceleratedChecked,  ///< the accelerated renderer, replaced by software when GL_RENDERER is a software rasteriser
};

/// The plan for `choice` on a display with `facts`.
EWindowPlan PlanWindowRenderer(ERendererChoice choice, const DisplayFacts& facts);
/// True when a GL_RENDERER string (or a GALLIUM_DRIVER value) names a rasteriser that runs
/// on the CPU: llvmpipe, softpipe, swrast, Mesa's "Software Rasterizer" and the like.
bool IsSoftwareRasteriser(std::string_view glRenderer);
/// The facts of `window`'s display and of the environment.
DisplayFacts ReadDisplayFacts(SDL_Window* window);

} // namespace engine
