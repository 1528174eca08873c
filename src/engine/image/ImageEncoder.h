#pragma once
/// JPEG and PNG encoding of an Image, to memory or to a file (camera and capture aids).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/image/Texture.h"

namespace engine {

/// Encoded bytes or the reason there are none.
struct EncodedImage {
    std::vector<std::uint8_t> bytes; ///< the file's contents; empty on failure
    std::string error;               ///< a one-line reason, empty on success
    /// True when `bytes` holds the encoded picture.
    bool Ok() const { return error.empty(); }
};

/// Encodes pictures through SDL2_image.
class ImageEncoder {
public:
    /// JPEG at `quality` (1–100); alpha is dropped.
    static EncodedImage EncodeJpg(const Image& image, int quality = 90);
    /// Lossless PNG with alpha.
    static EncodedImage EncodePng(const Image& image);
    /// Encodes by the extension of `path` (".png", else JPEG) and writes the file through a
    /// temporary file and a rename, so a reader never sees half a picture. Empty on success.
    static std::string Save(const Image& image, const std::filesystem::path& path, int jpgQuality = 90);
};

} // namespace engine
