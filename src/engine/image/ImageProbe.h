#pragma once
/// Reads what a JPEG or PNG file says about itself (format, size, whether it is whole)
/// without decoding a pixel, so that oversized or cut-off pictures are refused cheaply.

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// The picture formats the engine reads.
enum class EImageFormat { Unknown, Jpeg, Png };

/// What the header walk found.
struct ImageInfo {
    EImageFormat format = EImageFormat::Unknown; ///< by content, never by file name
    int width = 0;                               ///< declared width in pixels
    int height = 0;                              ///< declared height in pixels
    std::string error;                           ///< empty when the structure is sound
    /// True when the file is a complete JPEG or PNG with a usable size.
    bool Ok() const { return error.empty(); }
};

/// Header and structure checks for JPEG and PNG.
class ImageProbe {
public:
    /// Walks the markers (JPEG) or chunks (PNG) of `bytes` up to the end of the picture.
    static ImageInfo Read(std::span<const std::uint8_t> bytes);
};

} // namespace engine
