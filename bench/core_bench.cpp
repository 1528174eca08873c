// Per-frame engine overhead: a headless frame with many behaviours whose Update does nothing,
// and raising an event, which a moving stone does every frame for its shadow.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Event.h"

namespace {

class Idle : public engine::Cloneable<Idle, engine::Behaviour> {
public:
    // The clobber makes the compiler assume memory was touched, so the empty update still counts
    // as work and can't be optimised away.
    void Update() override { benchmark::ClobberMemory(); }
};

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.logLevel = engine::ELogLevel::Warning;
    const int count = static_cast<int>(state.range(0));
    def.scenes.push_back({"bench", [count](engine::Scene& s) {
                              for (int i = 0; i < count; ++i) s.CreateObject("Idle").AddComponent<Idle>();
                          }});
    engine::App app(std::move(def));
    app.RunFrame(); // Start runs once
    for (auto _ : state) app.RunFrame();
    // Counts behaviours rather than frames: 10 iterations with 2000 objects give 20000 items, and
    // the run with 0 objects reports 0.
    state.SetItemsProcessed(state.iterations() * count);
}
// The run with 0 is the bare frame; subtract its time from the 2000 run and divide by 2000 for the
// cost per behaviour.
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

struct Moved {
    float x = 0.0f, y = 0.0f;
};

void BM_RaiseEvent(benchmark::State& state) {
    engine::Event<const Moved&> moved;
    // Held by pointer so that each owner's address, handed to Subscribe, stays the same when the
    // vector grows.
    std::vector<std::unique_ptr<engine::Object>> owners;
    float sum = 0.0f;
    for (int i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<engine::Object>());
        moved.Subscribe(owners.back().get(), [&sum](const Moved& m) { sum += m.x; });
    }
    for (auto _ : state) {
        moved.Raise({.x = 1.0f, .y = 2.0f});
        // Makes the sum observable, so the listeners' additions must be carried out; with 3
        // listeners each raise adds 1.0 three times.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseEvent)->Arg(1)->Arg(3)->Arg(10);

} // namespace

BENCHMARK_MAIN();
