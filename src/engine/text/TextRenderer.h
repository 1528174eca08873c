#pragma once
/// Turns UTF-8 text into a straight-alpha RGBA picture with SDL_ttf, at the pixel scale of
/// the view it is drawn into, so that text stays crisp on any screen. Characters the primary font lacks
/// are drawn with the next font of the chain that has them.

#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>

#include "engine/image/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Text rasterisation and measuring.
class TextRenderer {
public:
    /// The pixels of `text` in `style` at `pixelScale` window pixels per design pixel. An
    /// empty image when the text is empty or no font could be found (one error is logged).
    static Image Rasterize(std::string_view text, const TextStyle& style, float pixelScale);
    /// The pixel size Rasterize would give, found without drawing; nullopt when only
    /// drawing can tell (several lines, a wrap width). 0 × 0 for empty text or no font.
    static std::optional<std::pair<int, int>> Measure(std::string_view text, const TextStyle& style, float pixelScale);
    /// Number of characters of `text` (line breaks aside) that no font of the chain provides
    /// in the regular or `bold` face; each one would show as a box. Every character counts
    /// as missing when no font could be found.
    static int MissingGlyphs(std::string_view text, bool bold);
    /// Number of rasterisations since start (benchmarks and diagnostics).
    static std::uint64_t RasterizeCount();
};

} // namespace engine
