/*
 * Turns an Image into JPEG or PNG bytes in memory and, on request, stores them on disk. Both
 * public encoders go through one Encode, which wraps the pixels in an SDL surface and lets
 * SDL_image write into an SDL_RWops whose callbacks fill a vector. Save picks the format from the
 * extension and touches the disk only after encoding has succeeded. Failures travel back as text.
 */
#include "engine/image/ImageEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/image/PictureLibrary.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// SDL_RWops has no growable memory stream; the encoders only write forward, seek and ask
// the size, so a vector with a cursor is enough.
struct Sink {
    std::vector<std::uint8_t>* out;
    size_t cursor = 0;
};

Sink& SinkOf(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* rw) { return static_cast<Sint64>(SinkOf(rw).out->size()); }
// Moves the cursor only; a position past the end is accepted, and the next write fills the gap
// with zeros through resize. With 100 bytes stored, offset -4 from the end gives 96.
Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = SinkOf(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(s.cursor) : static_cast<Sint64>(s.out->size());
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start");
    s.cursor = static_cast<size_t>(to);
    return to;
}
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Overwrites from the cursor and grows the vector only for what does not fit: 10 bytes at cursor
// 96 of 100 replace the last 4 and leave 106.
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Sink& s = SinkOf(rw);
    const size_t n = size * count;
    if (s.out->size() < s.cursor + n) s.out->resize(s.cursor + n);
    std::memcpy(s.out->data() + s.cursor, data, n);
    s.cursor += n;
    return count;
}
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

enum class EFormat { Jpg, Png };

EncodedImage Encode(const Image& image, EFormat format, int quality) {
    if (!image.Valid()) return EncodedImage{.bytes = {}, .error = "cannot encode an empty or inconsistent picture"};
    // The surface borrows the pixels; SDL_image only reads them.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return EncodedImage{.bytes = {}, .error = std::string("cannot wrap the picture: ") + SDL_GetError()};
    // Fetched before the SDL_RWops is allocated, so that this early return has nothing to free.
    const PictureLibrary* codecs = PictureLibrary::Get();
    if (!codecs) return EncodedImage{.bytes = {}, .error = "no picture codecs"};
    EncodedImage out;
    Sink sink{.out = &out.bytes, .cursor = 0};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return EncodedImage{.bytes = {}, .error = "out of memory"};
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The argument 1 makes SDL_image close rw, which runs SinkClose and frees it, so rw must not
    // be used or freed after this call. Quality is clamped, so 0 becomes 1 and 150 becomes 100.
    const int rc = format == EFormat::Jpg ? codecs->saveJpg(surface.get(), rw, 1, std::clamp(quality, 1, 100))
                                          : codecs->savePng(surface.get(), rw, 1);
    // A failed encoder may have written part of a picture; clearing it keeps bytes empty whenever
    // error is set.
    if (rc != 0 || out.bytes.empty()) {
        out.bytes.clear();
        out.error = std::string("cannot encode the picture: ") + IMG_GetError();
    }
    return out;
}

} // namespace

EncodedImage ImageEncoder::EncodeJpg(const Image& image, int quality) { return Encode(image, EFormat::Jpg, quality); }

EncodedImage ImageEncoder::EncodePng(const Image& image) { return Encode(image, EFormat::Png, 0); }

std::string ImageEncoder::Save(const Image& image, const std::filesystem::path& path, int jpgQuality) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const EncodedImage enc = ext == ".png" ? EncodePng(image) : EncodeJpg(image, jpgQuality);
    if (!enc.Ok()) return enc.error;
    // The suffix is appended to the whole name ("a.png" becomes "a.png.part"), which keeps the
    // temporary file in the target's folder, where a rename need not cross file systems.
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(enc.bytes.data()), static_cast<std::streamsize>(enc.bytes.size()));
        // Flushing pushes buffered bytes out before the state is tested, so a full disk shows up
        // here and not after the rename.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return "cannot write " + temp.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot move the picture into " + path.string();
    }
    return {};
}

} // namespace engine
