#pragma once
/// Pictures in memory. An Image is CPU pixels; a Texture is an Image that renderers draw.
/// Producers (text, photos, the art pipeline) make Textures without knowing the backend;
/// the backend uploads a texture on first use and again whenever its revision changes.
/// A producer that never reads its pixels back may let a window's software renderer drop
/// the CPU copy once it is uploaded (SetPixelsDisposable): the picture then lives in the
/// renderer only.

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
    /// A copy of the pixels under a new identity (backends cache by identity); a copy of a
    /// texture whose pixels were released has none (nothing can draw it).
    Texture(const Texture& other) : image_(other.image_), id_(NextId()) {}
    /// Takes the pixels of `other`; this texture keeps its identity and uploads again.
    Texture& operator=(const Texture& other) {
        if (this != &other) SetImage(other.image_);
        return *this;
    }
    /// The pixels.
    const Image& GetImage() const { return image_; }
    /// Replaces the pixels; the backend uploads them again before the next draw.
    void SetImage(Image image) { image_ = std::move(image); released_ = false; ++revision_; }
    /// The pixels for editing in place (atlases fill pages this way); counts as a change,
    /// so the backend uploads them again before the next draw. Never after ReleasePixels:
    /// there is nothing left to edit.
    Image& EditImage() { ++revision_; return image_; }
    /// Lets a window's backend drop the CPU pixels once it has drawn them unchanged for
    /// `afterFrames` frames. Only for producers that never read the pixels back and, once
    /// PixelsReleased says so, replace the whole picture with SetImage instead of editing it.
    void SetPixelsDisposable(bool on, int afterFrames = 0) {
        disposable_ = on;
        disposeAfterFrames_ = afterFrames > 0 ? afterFrames : 0;
    }
    /// Whether a window's backend may drop the CPU pixels.
    bool PixelsDisposable() const { return disposable_; }
    /// Frames a picture is drawn unchanged before a window's backend drops its pixels.
    int DisposeAfterFrames() const { return disposeAfterFrames_; }
    /// Drops the CPU pixels, keeping the size: the picture itself is unchanged, it is only
    /// held by the renderer that uploaded it (hence const). The backend calls this.
    void ReleasePixels() const {
        image_.rgba = {};
        released_ = true;
    }
    /// True when ReleasePixels dropped the pixels (and no SetImage brought new ones).
    bool PixelsReleased() const { return released_; }
    /// Something a renderer can draw: pixels, or a size whose pixels a renderer holds.
    bool Drawable() const { return image_.Valid() || (released_ && image_.width > 0 && image_.height > 0); }
    /// Expires when this texture is destroyed, so a backend can tell a dead texture from one
    /// that is only not drawn for a while.
    std::weak_ptr<const void> LifeToken() const { return life_; }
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
    mutable Image image_;
    std::uint64_t revision_ = 1;
    std::uint64_t id_;
    bool disposable_ = false;
    int disposeAfterFrames_ = 0;
    mutable bool released_ = false;
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);
};

/// Shared ownership of a texture.
using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
