#pragma once
/// JPEG and PNG decoding into straight-alpha RGBA, with caps on file size and pixel count
/// so that a hostile or broken photo is an error result, never a crash or a hang.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/image/Texture.h"

namespace engine {

/// Caps applied before and while decoding.
struct ImageLimits {
    std::uintmax_t maxFileBytes = 16u << 20;   ///< larger files are refused unread
    std::uint64_t maxPixels = 16ull << 20;      ///< width × height above this is refused from the header
};

/// A decoded picture or the reason there is none.
struct ImageResult {
    Image image;          ///< valid when error is empty
    std::string error;    ///< a one-line reason, empty on success
    /// True when `image` holds the picture.
    bool Ok() const { return error.empty(); }
};

/// Decodes pictures through SDL2_image after checking their structure and size.
class ImageDecoder {
public:
    /// Decodes JPEG or PNG bytes (format found by content, not name).
    static ImageResult Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
    /// Reads a regular file of at most `limits.maxFileBytes` and decodes it.
    static ImageResult LoadFile(const std::filesystem::path& path, const ImageLimits& limits = {});
};

} // namespace engine
