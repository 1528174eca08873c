#pragma once
// A headless app with an in-memory store for tests: build a scene, run frames.

#include <functional>
#include <memory>

#include "engine/app/App.h"

namespace test {

/// A headless app whose single scene "test" is filled by `build`.
inline std::unique_ptr<engine::App> MakeApp(std::function<void(engine::Scene&)> build = {}, std::uint32_t seed = 1) {
    engine::AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.seed = seed;
    def.scenes.push_back({"test", std::move(build)});
    return std::make_unique<engine::App>(std::move(def));
}

/// Runs `n` frames.
inline void RunFrames(engine::App& app, int n) {
    for (int i = 0; i < n; ++i) app.RunFrame();
}

} // namespace test
