// Per-frame engine overhead: a headless frame with many behaviours whose Update does nothing.

#include <benchmark/benchmark.h>

#include "engine/app/App.h"

namespace {

// Whole frames of a one-scene app are timed with a varying number of objects, each carrying one
// Idle behaviour. The memory clobber keeps the compiler from treating the update as having no
// effect.
class Idle : public engine::Cloneable<Idle, engine::Behaviour> {
public:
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
    state.SetItemsProcessed(state.iterations() * count);
}
// The run with 0 objects is the baseline: its time subtracted from the 2000 run, divided by 2000,
// gives the cost per behaviour.
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
