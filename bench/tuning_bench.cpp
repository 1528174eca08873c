// What the tuning costs: reading every key at battle start, building a level model at every
// restore, re-selecting its interval on every break, and refusing a hostile remote text.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/GuardedJson.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RemoteHelper.h"
#include "game/progress/AddGamePoorManager.h"
#include "game/progress/GameConstants.h"
#include "game/progress/PlayerSave.h"

namespace {

// Builds a headless one-scene app and keeps raw pointers to its battle and save components, so
// each benchmark can call them directly. The scene builder fills those pointers through the
// captured this, so the object must stay where it was constructed. The app owns what they point
// to, and they are valid only while it lives. Each benchmark that needs a battle makes its own
// scene before the timed loop, which keeps setup out of the measurement.
struct TuningScene {
    std::unique_ptr<engine::App> app;
    game::BattleManager* battle = nullptr;
    game::PlayerSave* manager = nullptr;

    TuningScene() {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.logLevel = engine::ELogLevel::Off;
        def.scenes.push_back({"bench", [this](engine::Scene& s) {
            auto& controller = s.CreateObject("GameManager");
            controller.SetTag(game::GameConstants::TAG_GAME_CONTROLLER);
            game::AddGamePoorManager(controller);
            manager = controller.GetComponent<game::PlayerSave>();
            controller.AddComponent<game::RemoteHelper>();
            battle = &s.CreateObject("BattleController").AddComponent<game::BattleManager>();
        }});
        app = std::make_unique<engine::App>(std::move(def));
    }
};

void BM_GetRemoteConfig(benchmark::State& state) {
    TuningScene scene;
    for (auto _ : state) {
        scene.battle->GetRemoteConfig();
        benchmark::DoNotOptimize(scene.battle->expList.data());
    }
}
BENCHMARK(BM_GetRemoteConfig);

void BM_CaculateLevelData(benchmark::State& state) {
    TuningScene scene;
    scene.battle->GetRemoteConfig();
    scene.manager->SetCurrentLevelIndex(static_cast<int>(state.range(0)));
    // The save and the battle each hold a level index, so both get the same level before the model
    // is built.
    scene.battle->currentLevelIndex = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scene.battle->CaculateLevelData();
        benchmark::DoNotOptimize(scene.battle->currentLevelModel.get());
    }
}
BENCHMARK(BM_CaculateLevelData)->Arg(3)->Arg(40);

void BM_FlushData(benchmark::State& state) {
    TuningScene scene;
    scene.battle->GetRemoteConfig();
    scene.manager->SetCurrentLevelIndex(40);
    scene.battle->currentLevelIndex = 40;
    // FlushData is called through currentLevelModel, so the model has to be built first.
    scene.battle->CaculateLevelData();
    int broken = 0;
    for (auto _ : state) {
        // The break count runs from 0 to 59 and wraps, so the 61st call passes 0 again.
        scene.battle->currentLevelModel->FlushData(broken++ % 60);
        benchmark::DoNotOptimize(scene.battle->currentLevelModel->maxExpBall);
    }
}
BENCHMARK(BM_FlushData);

void BM_RefuseDeepText(benchmark::State& state) {
    // 61440 opening brackets with no closing one, built once outside the timed loop.
    const std::string deep(60 * 1024, '[');
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseGuardedJson(deep).refusal);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(deep.size()));
}
BENCHMARK(BM_RefuseDeepText);

} // namespace

BENCHMARK_MAIN();
