// The cost of a camera photo on its way to a gallery cell and a boss face. The worker does
// the decode and the fit; the frame thread only picks the result up and uploads it. The
// figures to compare: the worker's time for a 12-megapixel photo, the longest single poll
// the frame thread makes while it waits, and the upload of the fitted face against the
// upload the full photo would cost.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/ImageFit.h"
#include "engine/image/WebRequest.h"
#include "engine/os/RunFacts.h"

namespace {

constexpr engine::ImageFit FACE{.maxSide = 512, .squareCrop = true};

engine::Image Photo(int w, int h) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24 ^ (i / 4 % 251));
    return img;
}

// A 4000 × 3000 JPEG in the temp folder, made once per run.
const std::filesystem::path& TwelveMegapixelFile() {
    static const std::filesystem::path file = [] {
        auto p = std::filesystem::temp_directory_path() / ("splitstone-bench-photo-" + std::to_string(::getpid()) + ".jpg");
        engine::ImageEncoder::Save(Photo(4000, 3000), p, 90);
        std::atexit([] { std::filesystem::remove(TwelveMegapixelFile()); });
        return p;
    }();
    return file;
}

// What the worker does for one photo: read, decode, crop and scale.
void BM_PhotoWorker12Mp(benchmark::State& state) {
    const auto& file = TwelveMegapixelFile();
    for (auto _ : state) {
        engine::ImageResult r = engine::ImageDecoder::LoadFile(file);
        benchmark::DoNotOptimize(engine::ApplyFit(std::move(r.image), FACE));
    }
}
BENCHMARK(BM_PhotoWorker12Mp)->Unit(benchmark::kMillisecond);

// The frame thread's side of a load: the longest single IsDone() call from the start to the
// picture (one per frame in the game), reported as the iteration time.
void BM_PhotoFrameThreadLongestPoll(benchmark::State& state) {
    // A windowed run: headless runs wait for the decoder on purpose, to stay reproducible.
    engine::RunFacts::Set({}, false);
    const std::string url = "file://" + TwelveMegapixelFile().string();
    for (auto _ : state) {
        auto request = engine::WebRequest::GetTexture(url, {}, FACE);
        double longest = 0.0;
        for (bool done = false; !done;) {
            const auto t0 = std::chrono::steady_clock::now();
            done = request->IsDone();
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!request->Texture()) state.SkipWithError(request->Error().c_str());
        state.SetIterationTime(longest);
    }
}
BENCHMARK(BM_PhotoFrameThreadLongestPoll)->UseManualTime()->Iterations(8)->Unit(benchmark::kMicrosecond);

// Uploading the picture to a renderer (software, so no GPU is needed): the fitted face
// (Arg 512) against the full photo (Arg 4000).
void BM_PhotoUpload(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = w == 512 ? 512 : w * 3 / 4;
    const engine::Image image = Photo(w, h);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), w * 4);
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_PhotoUpload)->Arg(512)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
