#pragma once
/// One SVG document of ours, parsed once and rasterised at any pixel scale. The root
/// element may carry nine-slice borders as `data-slice="left top right bottom"` in the
/// document's own pixels (its width/height units); those borders stay unscaled when a
/// sliced sprite is stretched.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

typedef struct _RsvgHandle RsvgHandle;

namespace engine {

/// A parsed SVG document (RAII owner of the librsvg handle).
class SvgImage {
public:
    /// Parses the file at `path`; nullptr with one error line naming `path` when it is
    /// missing, unreadable, larger than 4 MiB or not a usable SVG.
    static std::unique_ptr<SvgImage> FromFile(const std::filesystem::path& path);
    /// Parses `text`; `name` only labels the error line.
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
    /// alpha (cairo's premultiplied output is undone). An empty image when it cannot draw.
    Image Rasterize(float scale) const;
    /// The pixel size Rasterize(scale) gives.
    static int PixelsFor(float designPixels, float scale);

private:
    SvgImage() = default;
    RsvgHandle* handle_ = nullptr;
    Vec2 size_{};
    std::array<float, 4> slice_{0, 0, 0, 0};
};

/// Reads `data-slice="l t r b"` from the root `<svg ...>` tag of `text`; zeros when absent
/// or malformed (a malformed value also logs a warning naming `name`).
std::array<float, 4> ParseSvgSlice(std::string_view text, std::string_view name);

} // namespace engine
