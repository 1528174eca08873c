// Particle cost per frame: simulating and submitting 2,000 live particles.

#include <benchmark/benchmark.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/App.h"

namespace {

// Fills one particle system with a single burst at time zero, then times its two per-frame halves
// separately: advancing the particles and turning them into draw items. Both benchmarks build
// their own Bench, whose first frame must run before the system holds particles. The burst count
// equals the capacity and the emission rate is zero, so the load stays at 2,000.
constexpr int LIVE = 2000;

// A headless app holding one effect with LIVE particles that outlive the benchmark.
struct Bench {
    engine::ParticleSystem* ps = nullptr;
    // Owns the scene that ps points into, so ps is usable only while app lives.
    std::unique_ptr<engine::App> app;
    explicit Bench(engine::ESimulationSpace space) {
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.logLevel = engine::ELogLevel::Warning;
        // The callback stores through this, so a Bench must stay at its address until the scene is
        // built.
        def.scenes.push_back({"bench", [this, space](engine::Scene& s) {
            ps = &s.CreateObject("Effect").AddComponent<engine::ParticleSystem>(engine::ParticleSystemDef{
                .duration = 1.0f,
                .rateOverTime = 0.0f,
                .bursts = {{.time = 0.0f, .count = LIVE}},
                .maxParticles = LIVE,
                .shape = {.type = engine::EParticleShape::Cone, .radius = 0.3f, .angle = 30.0f},
                .startLifetime = engine::ParticleRange::Constant(1e9f),
                .startSpeed = engine::ParticleRange::Between(1.0f, 3.0f),
                .angularVelocity = engine::ParticleRange::Between(-90.0f, 90.0f),
                .gravity = {0.0f, -9.8f},
                .colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}},
                .sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}},
                .space = space,
            });
        }});
        app = std::make_unique<engine::App>(std::move(def));
        app->RunFrame(); // the burst
    }
};

void BM_ParticleSimulate(benchmark::State& state) {
    Bench b(static_cast<engine::ESimulationSpace>(state.range(0)));
    // SkipWithError does not return; it makes the timed loop below end without an iteration.
    if (b.ps->ParticleCount() != LIVE) state.SkipWithError("burst did not fill the system");
    for (auto _ : state) {
        // State carries over between iterations, but steps of 1/45 cannot use up a lifetime of
        // 1e9.
        b.ps->Simulate(1.0f / 45.0f);
        benchmark::DoNotOptimize(b.ps->Particles().data());
    }
    state.SetItemsProcessed(state.iterations() * LIVE);
}
BENCHMARK(BM_ParticleSimulate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParticleSubmit(benchmark::State& state) {
    Bench b(engine::ESimulationSpace::Local);
    engine::DrawList list;
    for (auto _ : state) {
        // Starts each iteration with an empty list, so earlier submissions don't pile up in the
        // timing.
        list.Clear();
        b.ps->Submit(list);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.SetItemsProcessed(state.iterations() * LIVE);
}
BENCHMARK(BM_ParticleSubmit)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
