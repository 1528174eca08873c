#pragma once
/// One SVG document of ours, rasterised at any pixel scale. Its size and borders are read
/// from the root element when it is loaded; the drawing library (SDL_image's) parses the
/// whole document only when it is drawn, so a run that draws no art (headless, no pictures)
/// never loads that library. The root element may carry nine-slice borders as
/// `data-slice="left top right bottom"` in the document's own pixels (its width/height
/// units); those borders stay unscaled when a sliced sprite is stretched.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"

namespace engine {

/// An SVG document with its size and nine-slice borders.
class SvgImage {
public:
    /// Loads the file at `path`; nullptr with one error line naming `path` when it is
    /// missing, unreadable, larger than 4 MiB or has no usable size. A document that fails
    /// to parse further in is reported, once, when it is first drawn.
    static std::unique_ptr<SvgImage> FromFile(const std::filesystem::path& path);
    /// Loads `text`; `name` only labels the error lines.
    static std::unique_ptr<SvgImage> FromText(std::string_view text, std::string_view name);

    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;
    ~SvgImage();

    /// The document's size in design pixels (its width and height, else its view box).
    Vec2 Size() const { return size_; }
    /// Nine-slice borders left, top, right, bottom in design pixels (all 0: none).
    const std::array<float, 4>& Slice() const { return slice_; }
    /// True when any border is set.
    bool Sliced() const { return slice_[0] > 0 || slice_[1] > 0 || slice_[2] > 0 || slice_[3] > 0; }

    /// The picture at `scale` pixels per design pixel: ceil(size × scale) pixels, straight
    /// alpha. An empty image when it cannot draw.
    /// Safe to call from several threads.
    Image Rasterize(float scale) const;
    /// The pixel size Rasterize(scale) gives.
    static int PixelsFor(float designPixels, float scale);

private:
    SvgImage() = default;
    std::string text_; ///< the document, which each drawing parses
    std::string name_;
    Vec2 size_{};
    std::array<float, 4> slice_{0, 0, 0, 0};
};

/// The root `<svg ...>` tag's size in pixels: its width and height when both are plain
/// numbers (or "px"), else its view box; nothing when neither says (units such as "mm" or
/// "%" are left to the drawing library).
std::optional<Vec2> ParseSvgSize(std::string_view text);

/// Reads `data-slice="l t r b"` from the root `<svg ...>` tag of `text`; zeros when absent
/// or malformed (a malformed value also logs a warning naming `name`).
std::array<float, 4> ParseSvgSlice(std::string_view text, std::string_view name);

} // namespace engine
