#include "engine/image/ImageProbe.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }

ImageInfo Fail(EImageFormat f, const char* why) { return ImageInfo{.format = f, .width = 0, .height = 0, .error = why}; }

// A PNG is a signature and a chain of length-prefixed chunks: IHDR first, IEND last. The
// walk reads lengths only, so a broken file costs at most one pass over its bytes.
ImageInfo ProbePng(std::span<const std::uint8_t> b) {
    ImageInfo info;
    info.format = EImageFormat::Png;
    size_t pos = 8;
    bool first = true, sawData = false;
    while (true) {
        if (b.size() - pos < 12) return Fail(info.format, "PNG is cut off before its end chunk");
        const std::uint32_t len = Be32(&b[pos]);
        const std::uint8_t* type = &b[pos + 4];
        if (len > 0x7fffffffu) return Fail(info.format, "PNG chunk length is corrupt");
        if (b.size() - pos - 12 < len) return Fail(info.format, "PNG is cut off inside a chunk");
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || len != 13) return Fail(info.format, "PNG has no header chunk");
            const std::uint32_t w = Be32(&b[pos + 8]), h = Be32(&b[pos + 12]);
            if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return Fail(info.format, "PNG declares an invalid size");
            info.width = static_cast<int>(w);
            info.height = static_cast<int>(h);
            first = false;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            sawData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!sawData) return Fail(info.format, "PNG has no image data");
            return info;
        }
        pos += 12 + len;
    }
}

bool IsStartOfFrame(std::uint8_t m) {
    // SOF0–SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// A JPEG is a chain of markers; after each start of scan comes entropy-coded data in which
// 0xFF is always followed by 0x00 or a restart marker, so the next real marker is found by
// scanning. A whole file ends with EOI; libjpeg quietly pads a cut-off one with grey, so
// the missing EOI is the only sign of truncation.
ImageInfo ProbeJpeg(std::span<const std::uint8_t> b) {
    ImageInfo info;
    info.format = EImageFormat::Jpeg;
    size_t pos = 2;
    bool sawFrame = false;
    while (true) {
        while (pos < b.size() && b[pos] != 0xFF) ++pos; // tolerate stray bytes between segments
        while (pos < b.size() && b[pos] == 0xFF) ++pos; // fill bytes
        if (pos >= b.size()) return Fail(info.format, "JPEG is cut off (no end marker)");
        const std::uint8_t marker = b[pos++];
        if (marker == 0xD9) {
            if (!sawFrame) return Fail(info.format, "JPEG has no frame header");
            return info;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (b.size() - pos < 2) return Fail(info.format, "JPEG is cut off inside a segment");
        const size_t len = Be16(&b[pos]);
        if (len < 2) return Fail(info.format, "JPEG segment length is corrupt");
        if (b.size() - pos < len) return Fail(info.format, "JPEG is cut off inside a segment");
        if (IsStartOfFrame(marker) && !sawFrame) {
            if (len < 8) return Fail(info.format, "JPEG frame header is corrupt");
            info.height = static_cast<int>(Be16(&b[pos + 3]));
            info.width = static_cast<int>(Be16(&b[pos + 5]));
            if (info.width == 0 || info.height == 0) return Fail(info.format, "JPEG declares an invalid size");
            sawFrame = true;
        }
        pos += len;
        if (marker == 0xDA) {
            if (!sawFrame) return Fail(info.format, "JPEG scan comes before its frame header");
            // Entropy-coded data up to the next marker that is neither stuffing nor restart.
            while (true) {
                while (pos < b.size() && b[pos] != 0xFF) ++pos;
                if (b.size() - pos < 2) return Fail(info.format, "JPEG is cut off (no end marker)");
                const std::uint8_t next = b[pos + 1];
                if (next == 0x00 || next == 0xFF || (next >= 0xD0 && next <= 0xD7)) {
                    pos += next == 0xFF ? 1 : 2;
                    continue;
                }
                break;
            }
        }
    }
}

} // namespace

ImageInfo ImageProbe::Read(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint8_t, 8> pngSig{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig.data(), 8) == 0) return ProbePng(bytes);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ProbeJpeg(bytes);
    if (bytes.empty()) return Fail(EImageFormat::Unknown, "picture file is empty");
    return Fail(EImageFormat::Unknown, "not a JPEG or PNG picture");
}

} // namespace engine
