// Drawing cost: our renderer against a raw SDL loop drawing the same textured quads, both
// with the software renderer on an offscreen 450 × 800 surface, and both through the same
// SDL call (turned quads go through SDL_RenderGeometry on the software renderer and through
// SDL_RenderCopyExF on the others), so the ratio is the cost of our layer. Run with
//   SDL_VIDEODRIVER=dummy build/bench/render_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only
// With SPLITSTONE_BENCH_WINDOW=1 and a display (Xvfb), the Window* cases draw into a real
// window, both with the renderer the game's backend picks for it (software under Xvfb's
// Mesa rasteriser, OpenGL on a GPU).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchRatio.h"
#include "engine/app/App.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SvgImage.h"

using namespace engine;

namespace {

constexpr int QUADS = 300;
constexpr int WIDTH = 450, HEIGHT = 800;
constexpr float QUAD_UNITS = 0.6f;

struct Quad { float x, y, angle; Color tint; };

// GPU renderers queue work; reading one pixel waits until the frame is really drawn.
void Finish(SDL_Renderer* r) {
    Uint32 px = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

// The same scattered, turned and tinted quads for both sides.
std::vector<Quad> Quads() {
    std::vector<Quad> q;
    unsigned s = 12345;
    auto next = [&s] { s = s * 1103515245u + 12345u; return static_cast<float>((s >> 8) & 0xffff) / 65535.0f; };
    for (int i = 0; i < QUADS; ++i)
        q.push_back({next() * 7.0f - 3.5f, next() * 12.6f - 6.3f, next() * 360.0f, Color{next(), next(), next(), 0.5f + next() * 0.5f}});
    return q;
}

std::unique_ptr<App> SceneApp() {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scenes.push_back({"bench", [](Scene& s) {
        s.CreateObject("Main Camera").AddComponent<Camera>();
        for (const Quad& q : Quads()) {
            auto& o = s.CreateObject("Quad");
            o.GetTransform().SetPosition({q.x, q.y, 0});
            o.GetTransform().SetRotation(q.angle);
            o.AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_circle", .color = q.tint, .size = {QUAD_UNITS, QUAD_UNITS}});
        }
    }});
    auto app = std::make_unique<App>(std::move(def));
    app->Render().SetOffscreenSize(WIDTH, HEIGHT);
    return app;
}

void BM_EngineOffscreen(benchmark::State& state) {
    auto app = SceneApp();
    app->Render().RenderNow(); // rasterise and upload the art once
    auto* backend = static_cast<SdlRenderBackend*>(app->Render().Backend());
    for (auto _ : state) {
        app->Render().RenderNow();
        Finish(backend->Renderer());
    }
    state.counters["drawCalls"] = app->Render().Backend()->Stats().drawCalls;
}
BENCHMARK(BM_EngineOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

// What a hand-written SDL loop does for the same picture: one texture, and per quad either
// colour and alpha modulation and a turned copy, or (`geometry`) two tinted triangles.
void RawLoop(benchmark::State& state, SDL_Renderer* r, bool geometry) {
    const float scale = static_cast<float>(WIDTH) / DESIGN_WIDTH;
    const float ppu = PIXELS_PER_UNIT * scale;
    SpriteLibrary library; // no app here: the hand-written loop loads its art itself
    const Image img = library.Lookup(InternSprite("ui_circle"))->svg->Rasterize(scale);
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    SDL_UpdateTexture(tex, nullptr, img.rgba.data(), img.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    const std::vector<Quad> quads = Quads();
    const float side = QUAD_UNITS * ppu;
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 24, 24, 28, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            if (geometry) {
                const SDL_Color col{static_cast<Uint8>(q.tint.r * 255), static_cast<Uint8>(q.tint.g * 255),
                                    static_cast<Uint8>(q.tint.b * 255), static_cast<Uint8>(q.tint.a * 255)};
                const float cx = WIDTH * 0.5f + q.x * ppu, cy = HEIGHT * 0.5f - q.y * ppu, h = side * 0.5f;
                const float c = std::cos(q.angle * DEG_TO_RAD), sn = std::sin(q.angle * DEG_TO_RAD);
                const float corner[4][2] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}}; // y up, from the top left
                const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                SDL_Vertex v[4];
                for (int k = 0; k < 4; ++k) {
                    const float x = corner[k][0] * c - corner[k][1] * sn, y = corner[k][0] * sn + corner[k][1] * c;
                    v[k] = SDL_Vertex{SDL_FPoint{cx + x, cy - y}, col, SDL_FPoint{uv[k][0], uv[k][1]}};
                }
                SDL_RenderGeometry(r, tex, v, 4, indices, 6);
                continue;
            }
            const SDL_FRect dst{WIDTH * 0.5f + q.x * ppu - side * 0.5f, HEIGHT * 0.5f - q.y * ppu - side * 0.5f, side, side};
            SDL_SetTextureColorMod(tex, static_cast<Uint8>(q.tint.r * 255), static_cast<Uint8>(q.tint.g * 255), static_cast<Uint8>(q.tint.b * 255));
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(q.tint.a * 255));
            SDL_RenderCopyExF(r, tex, nullptr, &dst, -q.angle, nullptr, SDL_FLIP_NONE);
        }
        Finish(r);
    }
    SDL_DestroyTexture(tex);
}

void BM_RawSdlOffscreen(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    RawLoop(state, r, true); // what our backend does with turned quads on the software renderer
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

// Asking 300 renderers for items and sorting them: what a headless frame pays when its draw
// list is asked for (tests), and what every windowed frame pays before drawing.
void BM_HeadlessCollect(benchmark::State& state) {
    auto app = SceneApp();
    auto& render = app->Render();
    render.SetCollectEveryFrame(true);
    for (auto _ : state) {
        render.OnDraw();
        benchmark::DoNotOptimize(render.LastFrame().Size());
    }
}
BENCHMARK(BM_HeadlessCollect)->Unit(benchmark::kMicrosecond);

// The draw phase of a headless frame nobody looks at: layout only.
void BM_HeadlessLayout(benchmark::State& state) {
    auto app = SceneApp();
    auto& render = app->Render();
    for (auto _ : state) {
        render.OnDraw();
        benchmark::DoNotOptimize(render.LastView().mapping.scale);
    }
}
BENCHMARK(BM_HeadlessLayout)->Unit(benchmark::kMicrosecond);

// The same scene at the full design size, what drawing every headless frame would cost.
void BM_EngineOffscreenDesignSize(benchmark::State& state) {
    auto app = SceneApp();
    app->Render().SetOffscreenSize(750, 1334);
    app->Render().RenderNow();
    for (auto _ : state) app->Render().RenderNow();
}
BENCHMARK(BM_EngineOffscreenDesignSize)->Unit(benchmark::kMillisecond);

bool WantWindow() {
    const char* w = std::getenv("SPLITSTONE_BENCH_WINDOW");
    return w && *w == '1';
}

struct Window {
    SDL_Window* window = nullptr;
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window = SDL_CreateWindow("bench", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_ALLOW_HIGHDPI);
    }
    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// Both window cases draw with the renderer the game's backend picks for the window (its
// choice between software and OpenGL): one SDL renderer, so the ratio is our layer's cost
// and not the difference between two renderers.
void BM_EngineWindow(benchmark::State& state) {
    if (!WantWindow()) { state.SkipWithError("set SPLITSTONE_BENCH_WINDOW=1 under a display"); return; }
    auto app = SceneApp();
    app->Render().SetCollectEveryFrame(true);
    Window w;
    auto backend = w.window ? SdlRenderBackend::Create({.window = w.window}) : nullptr;
    if (!backend) { state.SkipWithError("no window"); return; }
    app->Render().OnDraw();
    SpriteAtlas atlas;
    RenderView view = Camera::MainView(ScreenMapping::ForWindow(WIDTH, HEIGHT));
    atlas.SetScale(view.mapping.scale);
    for (auto _ : state) {
        app->Render().OnDraw(); // collect and sort, as every frame does
        backend->Draw(app->Render().LastFrame(), view, atlas);
        Finish(backend->Renderer());
    }
    state.SetLabel(backend->Name());
}
BENCHMARK(BM_EngineWindow)->Unit(benchmark::kMillisecond)->Iterations(400); // fixed: GPU timings vary too much for the estimate

void BM_RawSdlWindow(benchmark::State& state) {
    if (!WantWindow()) { state.SkipWithError("set SPLITSTONE_BENCH_WINDOW=1 under a display"); return; }
    Window w;
    auto backend = w.window ? SdlRenderBackend::Create({.window = w.window}) : nullptr;
    if (!backend) { state.SkipWithError("no window"); return; }
    SDL_Renderer* r = backend->Renderer();
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    RawLoop(state, r, info.flags & SDL_RENDERER_SOFTWARE);
    state.SetLabel(backend->Name());
}
BENCHMARK(BM_RawSdlWindow)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"BM_EngineOffscreen", "BM_RawSdlOffscreen"}, {"BM_EngineWindow", "BM_RawSdlWindow"}});
}
