// Without a device a clip only needs its length. A plain WAV file's length is read from its
// chunk headers; anything the header walk does not understand goes through SDL's loader, so
// both ways must agree, and a broken file must still be one warning and no clip.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::AudioClip;

namespace {

void Put16(std::string& s, std::uint16_t v) { s += static_cast<char>(v & 0xff), s += static_cast<char>(v >> 8); }
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

struct Wav {
    std::uint16_t formatTag = 1, channels = 2, bits = 16;
    std::uint32_t rate = 22050, frames = 11025;
    std::string extraChunk{};   ///< a chunk before the samples ("LIST" and the like), odd-sized to test padding
    std::uint32_t cutBytes = 0; ///< samples missing from the end of the file

    std::string Bytes() const {
        const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
        const std::uint32_t data = frames * block;
        std::string body = "WAVE";
        body += "fmt ";
        Put32(body, 16);
        Put16(body, formatTag);
        Put16(body, channels);
        Put32(body, rate);
        Put32(body, rate * block);
        Put16(body, block);
        Put16(body, bits);
        if (!extraChunk.empty()) {
            body += "LIST";
            Put32(body, static_cast<std::uint32_t>(extraChunk.size()));
            body += extraChunk;
            if (extraChunk.size() % 2) body += '\0';
        }
        body += "data";
        Put32(body, data);
        body += std::string(data - cutBytes, '\x10');
        std::string file = "RIFF";
        Put32(file, static_cast<std::uint32_t>(body.size()));
        return file + body;
    }
};

TEST(AudioClipLength, AWavFileWithoutADeviceHasTheLengthOfItsSamples) {
    test::TempFolder folder;
    struct Case { const char* name; Wav wav; float seconds; };
    const Case cases[] = {
        {"stereo 16-bit", {}, 0.5f},
        {"mono 8-bit at 8 kHz", {.channels = 1, .bits = 8, .rate = 8000, .frames = 2000}, 0.25f},
        {"float samples", {.formatTag = 3, .channels = 1, .bits = 32, .rate = 48000, .frames = 12000}, 0.25f},
        {"an odd-sized chunk before the samples", {.extraChunk = "INFOabc"}, 0.5f},
        {"a file cut short", {.frames = 22050, .cutBytes = 22050 * 2}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.Path() / "clip.wav";
        std::ofstream(path, std::ios::binary) << c.wav.Bytes();
        const auto clip = AudioClip::Load(path, "Sounds/clip", engine::AudioFormat{});
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-4f);
    }
}

TEST(AudioClipLength, ABrokenWavFileIsOneWarningAndNoClip) {
    test::TempFolder folder;
    const std::string good = Wav{}.Bytes();
    const std::string broken[] = {
        "RIFF\x04\0\0\0WAVE",                   // no chunks at all
        good.substr(0, 30),                     // cut inside its format chunk
        "RIFF" + good.substr(4, 4) + "AVIX" + good.substr(12), // not a WAV
    };
    for (const std::string& bytes : broken) {
        const auto path = folder.Path() / "broken.wav";
        std::ofstream(path, std::ios::binary) << bytes;
        test::LogCapture log;
        EXPECT_EQ(AudioClip::Load(path, "Sounds/broken", engine::AudioFormat{}), nullptr);
        EXPECT_EQ(log.Count(engine::ELogLevel::Warning), 1) << log.Dump();
        EXPECT_EQ(log.Size(), 1u) << log.Dump();
    }
}

} // namespace
