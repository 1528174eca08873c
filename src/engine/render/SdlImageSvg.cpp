#include "engine/render/SdlImageSvg.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/os/SharedLibrary.h"

namespace engine {

bool SdlImageSvgLibrary::Bind(const SharedLibrary& library) { return library.Bind(loadSized, "IMG_LoadSizedSVG_RW"); }

const SdlImageSvgLibrary* SdlImageSvgLibrary::Get() {
    return LoadLibraryOnce<SdlImageSvgLibrary>("SVG drawing", "art is not drawn", {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
}

namespace {

// Whether the root element says how large the document is (a viewBox, or a width and a
// height). SDL2_image 2.6 keeps the parsed image of a document without a size when it
// refuses it, so such a document is turned away here, before the library sees it.
bool HasDocumentSize(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return false;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view root = text.substr(open, close - open);
    auto has = [&](std::string_view attribute) {
        for (size_t at = root.find(attribute); at != std::string_view::npos; at = root.find(attribute, at + 1)) {
            const char before = root[at - 1];
            if (before == ' ' || before == '\t' || before == '\n' || before == '\r') return true;
        }
        return false;
    };
    return has("viewBox=") || (has("width=") && has("height="));
}

} // namespace

Image DrawSvgWithSdlImage(std::string_view text, int width, int height, std::string_view name) {
    Image out;
    const SdlImageSvgLibrary* svg = SdlImageSvgLibrary::Get();
    if (!svg || width < 0 || height < 0) return out;
    if (!HasDocumentSize(text)) {
        Log::Error("art '", name, "' is not a usable SVG: its root element gives no size");
        return out;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        Log::Error("art '", name, "' cannot be read: ", SDL_GetError());
        return out;
    }
    // nanosvg takes one scale for both axes, the smaller of the two, and sizes the surface
    // from it; a side can come out a pixel short of the one asked for.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(svg->loadSized(rw, width, height), &SDL_FreeSurface);
    SDL_RWclose(rw);
    if (!drawn) {
        Log::Error("art '", name, "' is not a usable SVG: ", SDL_GetError());
        return out;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        Log::Error("art '", name, "' cannot be converted: ", SDL_GetError());
        return out;
    }
    if (width == 0 || height == 0) width = rgba->w, height = rgba->h;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
    const int w = std::min(width, rgba->w), h = std::min(height, rgba->h);
    // Centred, as the other renderer places a document whose proportions differ from its raster.
    const int left = (width - w) / 2, top = (height - h) / 2;
    for (int y = 0; y < h; ++y)
        std::memcpy(out.rgba.data() + (static_cast<size_t>(y + top) * static_cast<size_t>(width) + static_cast<size_t>(left)) * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(w) * 4u);
    return out;
}

} // namespace engine
