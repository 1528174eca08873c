#include "engine/render/SvgImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr std::uintmax_t MAX_SVG_BYTES = 4u << 20;
// Nothing of ours is anywhere near this; it keeps a broken size from asking for gigabytes.
constexpr int MAX_RASTER_SIDE = 8192;

// GLib messages end in a newline; log lines do not.
std::string Message(const GError* error) {
    std::string m = error && error->message ? error->message : "unknown error";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}
} // namespace

std::array<float, 4> ParseSvgSlice(std::string_view text, std::string_view name) {
    std::array<float, 4> out{0, 0, 0, 0};
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return out;
    const size_t close = text.find('>', open);
    const std::string_view tag = text.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
    const size_t at = tag.find("data-slice=");
    if (at == std::string_view::npos) return out;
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
    for (float& f : v)
        if (!(in >> f) || !std::isfinite(f) || f < 0) {
            Log::Warning("art '", name, "': data-slice wants four non-negative numbers, got \"", value, "\"");
            return out;
        }
    std::string rest;
    if (in >> rest) {
        Log::Warning("art '", name, "': data-slice wants four numbers, got \"", value, "\"");
        return out;
    }
    return v;
}

std::unique_ptr<SvgImage> SvgImage::FromFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error("art file ", path.string(), " is missing");
        return nullptr;
    }
    if (bytes > MAX_SVG_BYTES) {
        Log::Error("art file ", path.string(), " is larger than ", MAX_SVG_BYTES, " bytes");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Log::Error("art file ", path.string(), " cannot be read");
        return nullptr;
    }
    return FromText(s.str(), path.string());
}

std::unique_ptr<SvgImage> SvgImage::FromText(std::string_view text, std::string_view name) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (!handle) {
        Log::Error("art '", name, "' is not a usable SVG: ", Message(error));
        if (error) g_error_free(error);
        return nullptr;
    }
    std::unique_ptr<SvgImage> img(new SvgImage());
    img->handle_ = handle;
    rsvg_handle_set_dpi(handle, 96.0);
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
        // No absolute width/height: fall back to the view box, one unit per pixel.
        gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
        RsvgLength lw{}, lh{};
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
        if (hasBox) { w = box.width; h = box.height; }
    }
    if (!(w > 0 && h > 0) || w > MAX_RASTER_SIDE || h > MAX_RASTER_SIDE) {
        Log::Error("art '", name, "' has no usable size (", w, " x ", h, ")");
        return nullptr;
    }
    img->size_ = {static_cast<float>(w), static_cast<float>(h)};
    img->slice_ = ParseSvgSlice(text, name);
    return img;
}

SvgImage::~SvgImage() {
    if (handle_) g_object_unref(handle_);
}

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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("cannot make a ", w, " x ", h, " drawing surface");
        cairo_surface_destroy(surface);
        return out;
    }
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, size_.x * scale, size_.y * scale};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!drawn) {
        Log::Error("art cannot be drawn: ", Message(error));
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        return out;
    }

    // Cairo hands out premultiplied native-endian ARGB words; renderers take straight RGBA
    // bytes (the software renderer has no premultiplied blend mode).
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        std::uint8_t* dst = out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4u;
        for (int x = 0; x < w; ++x, dst += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0) { dst[0] = dst[1] = dst[2] = dst[3] = 0; continue; }
            const auto un = [a](std::uint32_t c) {
                return static_cast<std::uint8_t>(std::min<std::uint32_t>(255u, (c * 255u + a / 2u) / a));
            };
            dst[0] = un((p >> 16) & 0xffu);
            dst[1] = un((p >> 8) & 0xffu);
            dst[2] = un(p & 0xffu);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return out;
}

} // namespace engine
