#include "engine/render/SdlRenderBackendChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Mesa reads its boolean switches this way.
bool EnvTrue(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return false;
    const std::string s = Lower(v);
    return s == "1" || s == "true" || s == "yes" || s == "y";
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Asked of the X server, not of GL: loading a GL driver only to hear that it is llvmpipe
// would already cost the memory this choice saves. SDL loads libX11 itself, so it is
// borrowed here rather than linked, which keeps builds without X11 unchanged.
bool X11HasDirectRendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return true; // unknown: let the GL_RENDERER check decide
    void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return true;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(lib, "XQueryExtension"));
    bool direct = true;
    if (query) {
        direct = false;
        // Mesa draws on the GPU through DRI3 or DRI2; NVIDIA's own driver through NV-GLX.
        for (const char* ext : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0, event = 0, error = 0;
            if (query(info.info.x11.display, ext, &opcode, &event, &error)) direct = true;
        }
    }
    SDL_UnloadObject(lib);
    return direct;
}
#endif

} // namespace

std::optional<ERendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return ERendererChoice::Auto;
    if (text == "software") return ERendererChoice::Software;
    if (text == "gpu") return ERendererChoice::Gpu;
    return std::nullopt;
}

const char* RendererChoiceName(ERendererChoice choice) {
    switch (choice) {
    case ERendererChoice::Software: return "software";
    case ERendererChoice::Gpu: return "gpu";
    case ERendererChoice::Auto: break;
    }
    return "auto";
}

EWindowPlan PlanWindowRenderer(ERendererChoice choice, const DisplayFacts& facts) {
    switch (choice) {
    case ERendererChoice::Software: return EWindowPlan::Software;
    case ERendererChoice::Gpu: return EWindowPlan::Accelerated;
    case ERendererChoice::Auto: break;
    }
    // A driver named for SDL is the player's own choice and stands as it is.
    if (facts.driverNamed) return EWindowPlan::Accelerated;
    if (facts.softwareGlForced) return EWindowPlan::Software;
    // An X server without direct rendering can only give GL in software (Xvfb, VNC, a
    // forwarded display).
    if (facts.x11 && !facts.directRendering) return EWindowPlan::Software;
    return EWindowPlan::AcceleratedChecked;
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    const std::string s = Lower(glRenderer);
    static constexpr std::array<const char*, 7> NAMES = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                         "swiftshader", "gdi generic", "apple software renderer"};
    return std::any_of(NAMES.begin(), NAMES.end(), [&s](const char* n) { return s.find(n) != std::string::npos; });
}

DisplayFacts ReadDisplayFacts(SDL_Window* window) {
    DisplayFacts f;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    f.driverNamed = driver && *driver;
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    f.softwareGlForced = EnvTrue("LIBGL_ALWAYS_SOFTWARE") || (gallium && IsSoftwareRasteriser(gallium));
    const char* video = SDL_GetCurrentVideoDriver();
    f.x11 = video && std::string_view(video) == "x11";
    f.directRendering = true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (f.x11) f.directRendering = X11HasDirectRendering(window);
#else
    (void)window;
#endif
    return f;
}

} // namespace engine
