/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels, with failures reported as text in the
 * result. File size and declared pixel count are checked against the limits before the decoder
 * runs, so an oversized picture is refused before its pixels are unpacked. Loading from disk
 * applies the size limit first, then passes the bytes through the same decoding path.
 */
#include "engine/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/image/PictureLibrary.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/image/ImageProbe.h"

namespace engine {
namespace {

// Lets a unique_ptr release SDL surfaces, so the early error returns in Decode need no clean-up of
// their own.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;


ImageResult Error(std::string why) { return ImageResult{.image = {}, .error = std::move(why)}; }

} // namespace

ImageResult ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    if (bytes.size() > limits.maxFileBytes)
        return Error("picture is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
    const ImageInfo info = ImageProbe::Read(bytes);
    if (!info.Ok()) return Error(info.error);
    // Widened before multiplying: 65536 x 65536 is 2^32, which would wrap to 0 in 32 bits and slip
    // under the cap.
    const std::uint64_t pixels = static_cast<std::uint64_t>(info.width) * static_cast<std::uint64_t>(info.height);
    if (pixels > limits.maxPixels)
        return Error("picture declares " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                     " pixels, more than the cap of " + std::to_string(limits.maxPixels));

    const PictureLibrary* codecs = PictureLibrary::Get();
    if (!codecs) return Error("no picture codecs");
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Error(std::string("cannot read the picture: ") + SDL_GetError());
    // The 1 makes the loader close `rw` itself, on failure too, so it must not be closed again
    // here. Formats other than JPEG are loaded as PNG.
    SurfacePtr decoded(info.format == EImageFormat::Jpeg ? codecs->loadTyped(rw, 1, "JPG") : codecs->loadTyped(rw, 1, "PNG"));
    if (!decoded) return Error(std::string("cannot decode the picture: ") + IMG_GetError());
    // The header walk and the decoder must agree, or the cap above checked the wrong thing.
    if (decoded->w != info.width || decoded->h != info.height) return Error("picture size differs from its header");

    // RGBA32 is R, G, B, A in memory order whatever the host's byte order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Error(std::string("cannot convert the picture: ") + SDL_GetError());
    ImageResult out;
    out.image.width = rgba->w;
    out.image.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4u;
    out.image.rgba.resize(row * static_cast<size_t>(rgba->h));
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad its rows: a picture 3 pixels wide has 12 bytes of
    // pixels per row, but the pitch can be larger.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.image.rgba.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
    return out;
}

// Failures come back in the result, and the error_code overloads keep the file queries from
// throwing.
ImageResult ImageDecoder::LoadFile(const std::filesystem::path& path, const ImageLimits& limits) {
    std::error_code ec;
    // Only regular files: a FIFO or a device would block or never end.
    if (!std::filesystem::is_regular_file(path, ec)) return Error("no picture file at " + path.string());
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return Error("cannot read " + path.string() + ": " + ec.message());
    if (size > limits.maxFileBytes)
        return Error(path.filename().string() + " is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error("cannot open " + path.string());
    // Read one byte past the cap so a file that grew since the size check is still refused.
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Reading normally stops short of the extra byte, so the buffer is cut to what arrived: a
    // 100-byte file gets 101 bytes of room and ends at 100. A file that was exactly at the cap and
    // has grown fills the extra byte and fails the size check in Decode.
    bytes.resize(static_cast<size_t>(in.gcount()));
    ImageResult r = Decode(bytes, limits);
    // Decode knows nothing of the file, so its name is added to the message here.
    if (!r.Ok()) r.error = path.filename().string() + ": " + r.error;
    return r;
}

} // namespace engine
