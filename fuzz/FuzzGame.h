#pragma once
// The game as the fuzz targets drive it: one headless app for the whole fuzzing run, with
// the game's build list, a frozen clock and no log output, starting in the empty scene so a
// target can prepare the store before it loads the game scene.

#include <chrono>
#include <memory>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "game/SceneContract.h"
#include "game/scenes/BuildList.h"

namespace fuzz {

/// The process's app; `dataDir` empty keeps the store in memory.
inline engine::App& GameApp(const std::string& dataDir = {}) {
    static std::unique_ptr<engine::App> app = [&] {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        // 2024-03-01 12:00:00 UTC: offline earnings and ad pacing read the same moment each run.
        engine::Clock::SetOverride([] { return engine::Clock::TimePoint{std::chrono::seconds{1709294400}}; });
        engine::AppDef def;
        def.headless = true;
        def.seed = 1;
        def.useDataFolder = !dataDir.empty();
        def.dataDir = dataDir;
        def.scene = "empty";
        def.scenes = game::BuildList();
        auto made = std::make_unique<engine::App>(std::move(def));
        if (!made->Ok()) __builtin_trap();
        return made;
    }();
    return *app;
}

/// Loads the game scene afresh and runs the frame that brings it in.
inline void LoadGameScene(engine::App& app) {
    engine::SceneManager::LoadScene(game::contract::SCENE_MAIN);
    app.RunFrame();
}

inline void RunFrames(engine::App& app, int n) {
    for (int i = 0; i < n; ++i) app.RunFrame();
}

} // namespace fuzz
