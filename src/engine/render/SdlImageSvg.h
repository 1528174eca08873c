#pragma once
/// SVG drawing through SDL_image's own rasteriser (nanosvg, built into SDL_image on every
/// platform SDL runs on, phones and the web included). It draws paths, basic shapes,
/// strokes, linear and radial gradients, opacity and transforms; it leaves out text,
/// filters, masks, clip paths and patterns.

#include <SDL_image.h>

#include <string_view>

#include "engine/image/Texture.h"

namespace engine {

class SharedLibrary;

/// The SDL_image function that draws SVG, opened the first time art is drawn.
struct SdlImageSvgLibrary {
    decltype(&IMG_LoadSizedSVG_RW) loadSized = nullptr;

    /// Points the function into `library`; false when it is missing (SDL_image before 2.6).
    bool Bind(const SharedLibrary& library);
    /// The library, opened on the first call; nullptr (logged once) when it cannot be.
    static const SdlImageSvgLibrary* Get();
};

/// `text` drawn into `width` × `height` straight-alpha RGBA pixels, the document scaled
/// to fit them keeping its proportions and centred (0 × 0: at the document's own size); an empty image, with one error line
/// naming `name`, when the document cannot be parsed or drawn.
Image DrawSvgWithSdlImage(std::string_view text, int width, int height, std::string_view name);

} // namespace engine
