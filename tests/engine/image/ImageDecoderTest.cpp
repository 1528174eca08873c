/*
 * Encodes small gradients in memory, damages or relabels some of them, and checks what the
 * decoder, the probe and the encoder make of the bytes. Good pictures must come back with the
 * right size and pixels, exactly for PNG and closely for JPEG. Bad ones must give an error text
 * and no valid image. Tests that need files work in a fresh folder of their own and remove it at
 * the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/ImageProbe.h"
#include "engine/image/ImageFixtures.h"

using engine::ImageDecoder;
using engine::ImageEncoder;

namespace {

std::vector<std::uint8_t> Jpeg(int w, int h) { return ImageEncoder::EncodeJpg(test::Gradient(w, h), 92).bytes; }
std::vector<std::uint8_t> Png(int w, int h) { return ImageEncoder::EncodePng(test::Gradient(w, h)).bytes; }

// Writes the high byte first, as JPEG and PNG store numbers: 60000 is 0xEA60 and becomes EA 60.
// The caller must make sure that at + 1 is inside the buffer.
void PutBe16(std::vector<std::uint8_t>& b, size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}
void PutBe32(std::vector<std::uint8_t>& b, size_t at, std::uint32_t v) {
    // The shift runs 24, 16, 8, 0, so 100000 becomes 00 01 86 A0.
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The JPEG's frame header rewritten to claim w × h; the data stays that of a small picture.
std::vector<std::uint8_t> JpegClaiming(unsigned w, unsigned h) {
    auto b = Jpeg(16, 16);
    // Starts after the two-byte start marker and looks for FF followed by C0 to C2, the frame
    // headers of baseline, extended and progressive JPEG. The bound keeps the last byte written, i
    // + 8, inside the buffer.
    for (size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] >= 0xC0 && b[i + 1] <= 0xC2) {
            // After the marker come two bytes of length and one of precision, so height is at
            // offset 5 and width at 7, height first.
            PutBe16(b, i + 5, h);
            PutBe16(b, i + 7, w);
            return b;
        }
    // Without this a caller would go on with an unchanged 16 × 16 picture and test something else.
    ADD_FAILURE() << "encoded JPEG has no frame header";
    return b;
}

// The PNG's header chunk rewritten to claim w × h (the CRC no longer matches, which a
// decoder would catch too late to help a cap: it must be refused from the header).
std::vector<std::uint8_t> PngClaiming(std::uint32_t w, std::uint32_t h) {
    auto b = Png(16, 16);
    // The signature takes 8 bytes and the chunk's length and type 4 each, so width starts at 16
    // and height at 20.
    PutBe32(b, 16, w);
    PutBe32(b, 20, h);
    return b;
}

} // namespace

TEST(ImageDecoder, PngRoundTripKeepsEveryPixelAndStraightAlpha) {
    const engine::Image src = test::Gradient(37, 21);
    const auto enc = ImageEncoder::EncodePng(src);
    ASSERT_TRUE(enc.Ok()) << enc.error;
    const auto r = ImageDecoder::Decode(enc.bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.image.width, 37);
    EXPECT_EQ(r.image.height, 21);
    // PNG is lossless, so the bytes must match exactly. The gradient's alpha varies, so
    // multiplying colour by alpha on the way would show here.
    EXPECT_EQ(r.image.rgba, src.rgba);
}

TEST(ImageDecoder, JpegDecodesOpaqueWithColoursCloseToTheSource) {
    const engine::Image src = test::Gradient(64, 48);
    const auto r = ImageDecoder::Decode(ImageEncoder::EncodeJpg(src, 95).bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    // The sizes must match before the loop, which uses one index for both pixel buffers.
    ASSERT_EQ(r.image.width, 64);
    ASSERT_EQ(r.image.height, 48);
    int worst = 0;
    for (size_t i = 0; i < r.image.rgba.size(); i += 4) {
        // The bytes are widened to int first, so a difference may be negative before abs takes its
        // size.
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(r.image.rgba[i + c]) - int(src.rgba[i + c])));
        // The source alpha varies, but JPEG stores none, so every pixel has to come back opaque.
        ASSERT_EQ(r.image.rgba[i + 3], 255);
    }
    // Lossy, but a smooth gradient at quality 95 stays within a few steps; a channel swap
    // (BGR for RGB) would be off by up to 255.
    EXPECT_LT(worst, 24);
}

TEST(ImageDecoder, PngNamedJpgLoadsByContent) {
    // The host names every photo .jpg, whatever the gallery handed it.
    const auto dir = test::FreshDir("png-as-jpg");
    test::WriteBytes(dir / "image0.jpg", Png(20, 10));
    const auto r = ImageDecoder::LoadFile(dir / "image0.jpg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // An exact match is possible only because the content is a PNG; pixels stored as JPEG would
    // differ slightly.
    EXPECT_EQ(r.image.rgba, test::Gradient(20, 10).rgba);
    std::filesystem::remove_all(dir);
}

TEST(ImageDecoder, BadFilesAreErrorsWithAReason) {
    const auto dir = test::FreshDir("bad-images");
    const auto jpeg = Jpeg(40, 30);
    const auto png = Png(40, 30);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* expect; // a word the reason must contain
    };
    // The cuts follow the formats: the last 2 bytes of a JPEG are its end marker, and the last 12
    // of a PNG are the empty IEND chunk (length, type, CRC). For the caps, 60000 × 60000 is 3.6
    // billion, beyond a signed 32-bit int, and 100000 × 100000 is 10 billion, beyond an unsigned
    // one.
    std::vector<Case> cases = {
        {"empty.jpg", {}, "empty"},
        {"half.jpg", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}, "cut off"},
        {"no-eoi.jpg", {jpeg.begin(), jpeg.end() - 2}, "cut off"},
        {"header-only.jpg", {jpeg.begin(), jpeg.begin() + 4}, "cut off"},
        {"half.png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, "cut off"},
        {"no-iend.png", {png.begin(), png.end() - 12}, "cut off"},
        {"text.jpg", {'h', 'e', 'l', 'l', 'o'}, "not a JPEG or PNG"},
        {"huge.jpg", JpegClaiming(60000, 60000), "cap"},
        {"huge.png", PngClaiming(100000, 100000), "cap"},
        {"zero-width.png", PngClaiming(0, 10), "invalid size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteBytes(dir / c.name, c.bytes);
        const auto r = ImageDecoder::LoadFile(dir / c.name);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.name), std::string::npos) << "the reason names the file: " << r.error;
        // A failed load must not hand out a partly filled picture along with the error.
        EXPECT_FALSE(r.image.Valid());
    }
    std::filesystem::remove_all(dir);
}

TEST(ImageDecoder, CorruptScanDataNeverCrashes) {
    // Flipping bytes inside the compressed data keeps the structure but not the content;
    // whatever the decoder makes of it, the answer is a result, and a picture when Ok.
    auto jpeg = Jpeg(48, 48);
    // The first half, with the headers, stays as it is, and the bound spares the two bytes of the
    // end marker. Each round damages one byte of a new copy, so the faults do not add up.
    for (size_t at = jpeg.size() / 2; at + 2 < jpeg.size(); at += 7) {
        auto bad = jpeg;
        // XOR with a non-zero value changes the byte whatever it was.
        bad[at] = static_cast<std::uint8_t>(bad[at] ^ 0x5A);
        const auto r = ImageDecoder::Decode(bad);
        if (r.Ok()) EXPECT_TRUE(r.image.Valid());
        else EXPECT_FALSE(r.error.empty());
    }
}

TEST(ImageDecoder, LimitsRefuseLargeFilesAndPixelCounts) {
    const auto dir = test::FreshDir("limits");
    const auto png = Png(64, 64);
    test::WriteBytes(dir / "a.png", png);
    EXPECT_TRUE(ImageDecoder::LoadFile(dir / "a.png").Ok());
    // One byte below the real size, so the limit itself causes the refusal; the same file has just
    // loaded under the defaults.
    const auto bySize = ImageDecoder::LoadFile(dir / "a.png", {.maxFileBytes = png.size() - 1});
    EXPECT_NE(bySize.error.find("larger than"), std::string::npos) << bySize.error;
    // The pixel limit is inclusive: 64 × 64 is 4096, which passes at 4096 and is refused at 4095.
    EXPECT_TRUE(ImageDecoder::Decode(png, {.maxPixels = 64 * 64}).Ok());
    EXPECT_FALSE(ImageDecoder::Decode(png, {.maxPixels = 64 * 64 - 1}).Ok());
    std::filesystem::remove_all(dir);
}

TEST(ImageDecoder, OnlyRegularFilesAreRead) {
    const auto dir = test::FreshDir("irregular");
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a loader
    // that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.jpg");
    for (const char* name : {"pipe.jpg", "folder.jpg", "missing.jpg"}) {
        SCOPED_TRACE(name);
        const auto r = ImageDecoder::LoadFile(dir / name); // a FIFO must not block here
        EXPECT_NE(r.error.find("no picture file"), std::string::npos) << r.error;
    }
    std::filesystem::remove_all(dir);
}

TEST(ImageProbe, ReadsSizeAndFormatWithoutDecoding) {
    // Width and height differ in both pictures, so a swap of the two would be noticed.
    const auto jpg = engine::ImageProbe::Read(Jpeg(33, 17));
    EXPECT_EQ(jpg.format, engine::EImageFormat::Jpeg);
    EXPECT_EQ(jpg.width, 33);
    EXPECT_EQ(jpg.height, 17);
    const auto png = engine::ImageProbe::Read(Png(5, 9));
    EXPECT_EQ(png.format, engine::EImageFormat::Png);
    EXPECT_EQ(png.width, 5);
    EXPECT_EQ(png.height, 9);
}

TEST(ImageEncoder, SaveWritesByExtensionAndLeavesNoTemporaryFile) {
    const auto dir = test::FreshDir("save");
    const engine::Image img = test::Gradient(12, 8);
    ASSERT_EQ(ImageEncoder::Save(img, dir / "shot.png"), "");
    ASSERT_EQ(ImageEncoder::Save(img, dir / "shot.jpg"), "");
    // The format is read back from the written bytes, which shows that the extension chose the
    // encoder and not just the name.
    EXPECT_EQ(engine::ImageProbe::Read(test::ReadBytes(dir / "shot.png")).format, engine::EImageFormat::Png);
    EXPECT_EQ(engine::ImageProbe::Read(test::ReadBytes(dir / "shot.jpg")).format, engine::EImageFormat::Jpeg);
    EXPECT_EQ(ImageDecoder::LoadFile(dir / "shot.png").image.rgba, img.rgba);
    EXPECT_TRUE(ImageDecoder::LoadFile(dir / "shot.jpg").Ok());
    // A leftover file ending in .part would mean that a save did not clean up after itself.
    for (const auto& e : std::filesystem::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".part");
    // A picture without pixels and a folder that does not exist both come back as a non-empty
    // error text.
    EXPECT_FALSE(ImageEncoder::Save(engine::Image{}, dir / "empty.jpg").empty());
    EXPECT_FALSE(ImageEncoder::Save(img, dir / "no-such-folder" / "x.jpg").empty());
    std::filesystem::remove_all(dir);
}
