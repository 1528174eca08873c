// The sandbox scene (every widget kind, text, particles, physics) drawn with the software
// renderer into an offscreen 450 × 800 surface, and one whole headless frame of it. Run with
//   SDL_VIDEODRIVER=dummy build/bench/sandbox_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// Window start to first presented frame is logged by the renderer itself; under Xvfb:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/splitstone --scene sandbox --frames 20 --data-dir DIR
//   grep "first frame presented" DIR/splitstone.log

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/app/App.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "game/scenes/BuildList.h"

using namespace engine;

namespace {

std::unique_ptr<App> Sandbox(int width, int height) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = 7;
    def.scene = "sandbox";
    def.scenes = game::BuildList();
    auto app = std::make_unique<App>(std::move(def));
    app->Render().SetOffscreenSize(width, height);
    for (int i = 0; i < 120; ++i) app->RunFrame(); // stones settled into motion, sparks alive
    app->Render().RenderNow(); // rasterise the art and text once
    return app;
}

// Reading one pixel waits until the frame is really drawn.
void Finish(RenderSystem& render) {
    auto* backend = static_cast<SdlRenderBackend*>(render.Backend());
    Uint32 px = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(backend->Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

void BM_SandboxDraw(benchmark::State& state) {
    auto app = Sandbox(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        app->Render().RenderNow();
        Finish(app->Render());
    }
    state.counters["items"] = static_cast<double>(app->Render().LastFrame().Size());
    state.counters["drawCalls"] = app->Render().Backend()->Stats().drawCalls;
}
BENCHMARK(BM_SandboxDraw)->Args({450, 800})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// A headless frame: physics, behaviours, tweens, particles and the labels' layout, no draw list.
void BM_SandboxHeadlessFrame(benchmark::State& state) {
    auto app = Sandbox(450, 800);
    for (auto _ : state) app->RunFrame();
}
BENCHMARK(BM_SandboxHeadlessFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
