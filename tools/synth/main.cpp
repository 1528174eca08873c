// Writes the game's sounds as 16-bit mono WAV files into the folder given on the command
// line. Deterministic: the same bytes on every run, so builds are reproducible.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Effects.h"

namespace {

// Splits the value by shifting, low byte first as WAV requires, so the output doesn't depend on
// the host's byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::filesystem::path& path, const synth::Buffer& b) {
    // Written beside and renamed, so an interrupted build never leaves half a file behind.
    const auto temp = std::filesystem::path(path).concat(".part");
    {
        // The inner block closes the stream before the rename: buffered bytes must reach the file
        // first, and Windows normally refuses to rename an open one.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const std::uint32_t bytes = static_cast<std::uint32_t>(b.Size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36. A 0.11 s sound has 4851 samples, so bytes is 9702 and
        // this field 9738.
        Put32(out, 36 + bytes);
        out.write("WAVEfmt ", 8);
        Put32(out, 16);
        Put16(out, 1); // PCM
        Put16(out, 1); // mono
        Put32(out, synth::RATE);
        Put32(out, synth::RATE * 2);
        Put16(out, 2);
        Put16(out, 16);
        out.write("data", 4);
        Put32(out, bytes);
        for (float x : b.s) {
            const float c = std::clamp(x, -1.0f, 1.0f);
            // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored
            // as 0x8001.
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
        }
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // With an error code this does not throw; if the folder is unusable, the first WriteWav fails
    // and the run returns 1.
    std::filesystem::create_directories(dir, ec);
    // Each name must match a key in MakeEffect, whose empty buffer for an unknown one stops the
    // run, and also becomes the file name.
    const char* effects[] = {"shoot", "gunfirework", "hit",   "behit", "stone_explode", "win",     "upgrade",
                             "buy",   "unlock",      "reward_coin", "laugh", "warning", "cry"};
    for (const char* name : effects) {
        const synth::Buffer b = synth::MakeEffect(name);
        if (b.Size() == 0 || !WriteWav(dir / (std::string(name) + ".wav"), b)) {
            std::fprintf(stderr, "synth: cannot make %s\n", name);
            return 1;
        }
    }
    if (!WriteWav(dir / "bgm.wav", synth::MakeMusic())) {
        std::fprintf(stderr, "synth: cannot make bgm\n");
        return 1;
    }
    return 0;
}
