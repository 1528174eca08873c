// Costs of the picture and sound paths the game hits at run time: decoding a photo,
// refusing a broken one from its header, and resampling a clip for a new pitch.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/ImageProbe.h"

namespace {

// Pictures are synthesised and encoded in memory, so the decoding runs need no image files, while
// the pitch run loads the game's generated sounds. Input is prepared before each timed loop,
// leaving only the decode or resample to be measured.
engine::Image Photo(int w, int h) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    // The pattern is noisy yet identical on every run. For i = 4 the product shifted by 24 is 632,
    // whose low byte is 120, and XOR with pixel index 1 gives 121.
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24 ^ (i / 4 % 251));
    return img;
}

void BM_DecodeJpeg(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const auto bytes = engine::ImageEncoder::EncodeJpg(Photo(w, w * 3 / 4), 90).bytes;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ImageDecoder::Decode(bytes));
    // The rate counts compressed bytes, not decoded pixels.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeJpeg)->Arg(640)->Arg(1920);

void BM_RefuseTruncatedJpeg(benchmark::State& state) {
    auto bytes = engine::ImageEncoder::EncodeJpg(Photo(1920, 1440), 90).bytes;
    // A JPEG ends with a two-byte end-of-image marker, so this cut leaves the header and the
    // picture data whole.
    bytes.resize(bytes.size() - 2);
    for (auto _ : state) benchmark::DoNotOptimize(engine::ImageDecoder::Decode(bytes));
}
BENCHMARK(BM_RefuseTruncatedJpeg);

void BM_PitchResample(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The driver variable must be set before this constructor; the final 0 above keeps a driver
    // already chosen in the environment.
    engine::AudioSystem audio;
    const auto clip = audio.LoadClip(state.range(0) ? "Sounds/bgm" : "Sounds/shoot");
    if (!clip || !audio.HasDevice()) {
        state.SkipWithError("needs the generated sounds and the dummy audio driver");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(clip->Pitched(1.37f, audio.Format()));
    state.SetLabel(state.range(0) ? "bgm 16 s" : "shoot 0.11 s");
}
BENCHMARK(BM_PitchResample)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
