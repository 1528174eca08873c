/*
 * Decodes the sound files produced by the build and checks their length, loudness and edges from
 * the raw samples. Each name is looked up through Resources and then read by Decode into a Pcm,
 * which both tests measure. Effects must begin and end near silence, while the looping music is
 * judged by how smoothly its end meets its start.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/res/Resources.h"

namespace {

struct Pcm {
    int rate = 0;
    int channels = 0;
    // Values of all channels one after another, which is why Seconds divides by rate times
    // channels: 44100 values at 22050 Hz in stereo last 1 s.
    std::vector<std::int16_t> s;
    float Seconds() const { return static_cast<float>(s.size()) / static_cast<float>(rate * channels); }
};

// A file that cannot be read records a test failure and gives back an empty Pcm with rate 0.
// Callers must check for that before calling Seconds, which would divide by zero, or before
// touching the first and last sample.
Pcm Decode(const std::filesystem::path& path) {
    Pcm out;
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buf, &len)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return out;
    }
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    out.rate = spec.freq;
    out.channels = spec.channels;
    // SDL gives the length in bytes, and each sample takes two. The samples are copied out because
    // the buffer belongs to SDL and is freed below.
    out.s.resize(len / 2);
    std::memcpy(out.s.data(), buf, out.s.size() * 2);
    SDL_FreeWAV(buf);
    return out;
}

} // namespace

TEST(GeneratedSounds, EverySoundExistsDecodesAndIsCleanlyShaped) {
    struct Case { const char* name; float minSeconds, maxSeconds; };
    const Case cases[] = {
        {"shoot", 0.05f, 0.3f},  {"gunfirework", 0.2f, 1.5f}, {"hit", 0.03f, 0.3f},     {"behit", 0.05f, 0.5f},
        {"stone_explode", 0.2f, 1.2f}, {"win", 0.5f, 3.0f},   {"upgrade", 0.2f, 1.5f},  {"buy", 0.2f, 1.5f},
        {"unlock", 0.2f, 1.5f},  {"reward_coin", 0.3f, 2.0f}, {"laugh", 0.4f, 2.5f},    {"warning", 0.5f, 3.0f},
        {"cry", 0.4f, 2.5f},     {"bgm", 8.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = engine::Resources::Find(std::string("Sounds/") + c.name, {".ogg", ".wav"});
        ASSERT_FALSE(path.empty()) << "generated at build time into " << engine::Resources::GeneratedDir();
        const Pcm pcm = Decode(path);
        ASSERT_GT(pcm.rate, 0);
        EXPECT_GE(pcm.Seconds(), c.minSeconds);
        EXPECT_LE(pcm.Seconds(), c.maxSeconds);
        int peak = 0;
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        for (std::int16_t x : pcm.s) peak = std::max(peak, std::abs(static_cast<int>(x)));
        EXPECT_LT(peak, 32000) << "headroom: nothing reaches full scale";
        EXPECT_GT(peak, 8000) << "audible, not near-silent";
        // The music is exempt because it may start and stop at any level, as long as the two ends
        // fit together; the next test checks that.
        if (std::string(c.name) != "bgm") {
            // Effects start and end at rest, so they never click.
            EXPECT_LT(std::abs(pcm.s.front()), 300);
            EXPECT_LT(std::abs(pcm.s.back()), 300);
        }
    }
}

TEST(GeneratedSounds, MusicLoopsWithoutASeam) {
    const Pcm bgm = Decode(engine::Resources::Find("Sounds/bgm", {".ogg", ".wav"}));
    ASSERT_GT(bgm.s.size(), 1000u);
    // The jump from the last sample to the first must look like any step inside the tune.
    std::vector<int> steps;
    for (size_t i = 1; i < bgm.s.size(); ++i) steps.push_back(std::abs(bgm.s[i] - bgm.s[i - 1]));
    // Puts the 99th percentile in its sorted place without sorting the rest: of 1000 steps, index
    // 990 then holds a value that no earlier one exceeds. Comparing with this rather than the
    // largest step keeps a few sharp attacks in the tune from hiding a bad seam.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const int p99 = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(bgm.s.front() - bgm.s.back()), p99);
}
