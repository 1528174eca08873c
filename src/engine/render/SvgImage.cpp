#include "engine/render/SvgImage.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/render/SdlImageSvg.h"

namespace engine {
namespace {
// 4 MiB, or 4,194,304 bytes; a file of exactly that size is still accepted.
constexpr std::uintmax_t MAX_SVG_BYTES = 4u << 20;
// Nothing of ours is anywhere near this; it keeps a broken size from asking for gigabytes.
constexpr int MAX_RASTER_SIDE = 8192;

// The root <svg ...> tag, without its closing '>'; empty when there is none.
std::string_view RootTag(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return {};
    const size_t close = text.find('>', open);
    // An unclosed tag runs to the end of the text.
    return text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
}

// The quoted value of ` name=` in `tag`; nothing when absent or not quoted.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Goes on past matches inside longer names: in `stroke-width="2"` the character before "width"
    // is '-', so the search continues to a real ` width=`.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const size_t eq = at + name.size();
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        // The length test comes before tag[eq] and tag[eq + 1] are read, which keeps both inside
        // the view.
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[eq + 1], eq + 2);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(eq + 2, end - eq - 2);
    }
    return std::nullopt;
}

// A length in pixels: a plain number or one in "px".
std::optional<float> Pixels(std::string_view value) {
    // strtof needs a terminating zero, which a view into the tag does not have.
    const std::string v(value);
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    if (end == v.c_str()) return std::nullopt;
    const std::string_view unit(end);
    // "12" and "12px" give 12, while "12mm" and "50%" give nothing.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return f;
}
} // namespace

std::array<float, 4> ParseSvgSlice(std::string_view text, std::string_view name) {
    std::array<float, 4> out{0, 0, 0, 0};
    const std::string_view tag = RootTag(text);
    if (tag.empty()) return out;
    const size_t at = tag.find("data-slice=");
    if (at == std::string_view::npos) return out;
    // 11 is the length of "data-slice=", so start lands on the opening quote.
    size_t start = at + 11;
    if (start >= tag.size() || (tag[start] != '"' && tag[start] != '\'')) {
        Log::Warning("art '", name, "': data-slice needs a quoted value");
        return out;
    }
    const char quote = tag[start++];
    const size_t end = tag.find(quote, start);
    if (end == std::string_view::npos) {
        Log::Warning("art '", name, "': data-slice is not closed");
        return out;
    }
    const std::string value(tag.substr(start, end - start));
    std::istringstream in(value);
    std::array<float, 4> v{};
    // Numbers are separated by white space: "8 8 4 4" is read, but "8,8,4,4" stops at the first
    // comma and leaves all borders at zero.
    for (float& f : v)
        if (!(in >> f) || !std::isfinite(f) || f < 0) {
            Log::Warning("art '", name, "': data-slice wants four non-negative numbers, got \"", value, "\"");
            return out;
        }
    std::string rest;
    // A fifth value rejects the whole attribute; trailing spaces do not.
    if (in >> rest) {
        Log::Warning("art '", name, "': data-slice wants four numbers, got \"", value, "\"");
        return out;
    }
    return v;
}

std::optional<Vec2> ParseSvgSize(std::string_view text) {
    const std::string_view tag = RootTag(text);
    if (tag.empty()) return std::nullopt;
    const auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    if (w && h) {
        const auto pw = Pixels(*w), ph = Pixels(*h);
        if (pw && ph) return Vec2{*pw, *ph};
        // Does not fall back to the view box, whose size may differ from what a width such as
        // "10mm" means.
        return std::nullopt; // units the drawing library has to resolve
    }
    // Without both, one unit of the view box is one pixel.
    const auto box = Attribute(tag, "viewBox");
    if (!box) return std::nullopt;
    std::string values(*box);
    for (char& c : values)
        if (c == ',') c = ' ';
    // With commas turned to spaces, "0,0,64,32" and "0 0 64 32" both give 64 x 32; the origin is
    // read only to reach the size.
    std::istringstream in(values);
    float x = 0, y = 0, bw = 0, bh = 0;
    if (!(in >> x >> y >> bw >> bh)) return std::nullopt;
    return Vec2{bw, bh};
}

std::unique_ptr<SvgImage> SvgImage::FromFile(const std::filesystem::path& path) {
    AssetBytes text = AssetReader::Read(path.string(), MAX_SVG_BYTES);
    if (!text.Ok()) {
        if (!AssetReader::Exists(path.string())) Log::Error("art file ", path.string(), " is missing");
        else if (text.tooLarge) Log::Error("art file ", path.string(), " is larger than ", MAX_SVG_BYTES, " bytes");
        else Log::Error("art file ", path.string(), " cannot be read: ", text.error);
        return nullptr;
    }
    return FromText(text.bytes, path.string());
}

std::unique_ptr<SvgImage> SvgImage::FromText(std::string_view text, std::string_view name) {
    std::unique_ptr<SvgImage> img(new SvgImage());
    img->text_ = std::string(text);
    img->name_ = std::string(name);
    std::optional<Vec2> size = ParseSvgSize(text);
    if (!size && !RootTag(text).empty()) {
        // A size in units only the drawing library knows: drawn at its own size, the picture
        // is as large as the document says. Without a width and a height nanosvg would size
        // it from its shapes; that is no size of ours.
        const std::string_view tag = RootTag(text);
        if (Attribute(tag, "width") && Attribute(tag, "height")) {
            const Image natural = DrawSvgWithSdlImage(text, 0, 0, name);
            if (!natural.Valid()) return nullptr; // the parse failure is logged
            size = Vec2{static_cast<float>(natural.width), static_cast<float>(natural.height)};
        }
    }
    const float w = size ? size->x : 0.0f, h = size ? size->y : 0.0f;
    if (!(w > 0 && h > 0) || w > MAX_RASTER_SIDE || h > MAX_RASTER_SIDE) {
        Log::Error("art '", name, "' has no usable size (", w, " x ", h, ")");
        return nullptr;
    }
    img->size_ = {w, h};
    img->slice_ = ParseSvgSlice(text, name);
    return img;
}

SvgImage::~SvgImage() = default;

// Rounds up to whole pixels and never below 1: 33 at scale 1.5 is 49.5 and gives 50.
// SpriteAtlas::Prepare sorts by this same result.
int SvgImage::PixelsFor(float designPixels, float scale) {
    // A hair below the next integer still counts as that integer, so 100 × 1.5 stays 150.
    return std::max(1, static_cast<int>(std::ceil(designPixels * scale - 1e-3f)));
}

Image SvgImage::Rasterize(float scale) const {
    Image out;
    if (!(scale > 0) || !std::isfinite(scale)) return out;
    const int w = PixelsFor(size_.x, scale), h = PixelsFor(size_.y, scale);
    if (w > MAX_RASTER_SIDE || h > MAX_RASTER_SIDE) {
        Log::Error("art of ", size_.x, " x ", size_.y, " is too large at scale ", scale);
        return out;
    }
    return DrawSvgWithSdlImage(text_, w, h, name_);
}

} // namespace engine
