#pragma once
/// Pictures in memory. An Image is CPU pixels; a Texture is an Image that renderers draw.
/// Producers (text, photos, the art pipeline) make Textures without knowing the backend;
/// the backend uploads a texture on first use and again whenever its revision changes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// RGBA pixels, 8 bits per channel, straight (not premultiplied) alpha, rows top to bottom.
struct Image {
    int width = 0;                    ///< pixels
    int height = 0;                   ///< pixels
    std::vector<std::uint8_t> rgba;   ///< width × height × 4 bytes
    /// True when the size and the buffer agree and are not empty.
    bool Valid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
    }
};

/// A drawable picture; share it with std::shared_ptr and keep it alive while it is drawn.
class Texture {
public:
    /// A texture showing `image`.
    explicit Texture(Image image) : image_(std::move(image)), id_(NextId()) {}
    /// A copy of the pixels under a new identity (backends cache by identity).
    Texture(const Texture& other) : image_(other.image_), id_(NextId()) {}
    /// Takes the pixels of `other`; this texture keeps its identity and uploads again.
    Texture& operator=(const Texture& other) {
        if (this != &other) SetImage(other.image_);
        return *this;
    }
    /// The pixels.
    const Image& GetImage() const { return image_; }
    /// Replaces the pixels; the backend uploads them again before the next draw.
    void SetImage(Image image) { image_ = std::move(image); ++revision_; }
    /// The pixels for editing in place (atlases fill pages this way); counts as a change,
    /// so the backend uploads them again before the next draw.
    Image& EditImage() { ++revision_; return image_; }
    /// Bumped by every SetImage and EditImage.
    std::uint64_t Revision() const { return revision_; }
    /// Width in pixels.
    int Width() const { return image_.width; }
    /// Height in pixels.
    int Height() const { return image_.height; }
    /// Unique for the life of the process, so a cache never mistakes a new texture at a
    /// reused address for an old one.
    std::uint64_t Id() const { return id_; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    Image image_;
    std::uint64_t revision_ = 1;
    std::uint64_t id_;
};

/// Shared ownership of a texture.
using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
