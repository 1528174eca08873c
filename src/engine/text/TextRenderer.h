#pragma once
/// Turns UTF-8 text into a straight-alpha RGBA picture with SDL_ttf, at the renderer's
/// pixel scale so that text stays crisp on any screen. Characters the primary font lacks
/// are drawn with the next font of the chain that has them.

#include <cstdint>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Text rasterisation and the pixel scale it is done at.
class TextRenderer {
public:
    /// The pixels of `text` in `style` at `pixelScale` window pixels per design pixel. An
    /// empty image when the text is empty or no font could be found (one error is logged).
    static Image Rasterize(std::string_view text, const TextStyle& style, float pixelScale);
    /// Number of characters of `text` (line breaks aside) that no font of the chain provides
    /// in the regular or `bold` face; each one would show as a box. Every character counts
    /// as missing when no font could be found.
    static int MissingGlyphs(std::string_view text, bool bold);

    /// The renderer reports the window pixels per design pixel here; text made afterwards
    /// uses it, and labels made before it see the change through ScaleRevision.
    static void SetPixelScale(float scale);
    /// The current pixel scale (1 until the renderer sets one).
    static float PixelScale();
    /// Bumped by every change of the pixel scale.
    static std::uint64_t ScaleRevision();
    /// Number of rasterisations since start (benchmarks and diagnostics).
    static std::uint64_t RasterizeCount();
};

} // namespace engine
