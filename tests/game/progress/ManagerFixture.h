#pragma once
// A game manager in a headless app with a frozen clock, a seeded store and stand-ins for
// the panels and the sound player it calls by name.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/GamePoorManager.h"
#include "support/TestApp.h"

namespace test {

/// Records every named operation it receives, with its argument as text.
class CallRecorder : public engine::Cloneable<CallRecorder, engine::Component> {
public:
    std::vector<std::string> calls;

    const engine::MessageMap& Messages() const override {
        static const engine::MessageMap map = engine::MessageMap::Of({
            {"ShowPanel", engine::Op(&CallRecorder::OnInt<0>)},
            {"UpdateCoin", engine::Op(&CallRecorder::OnInt<1>)},
            {"PlayNormalSound", engine::Op(&CallRecorder::OnText<0>)},
            {"PlayBgSound", engine::Op(&CallRecorder::OnText<1>)},
            {"StopBgSound", engine::Op(&CallRecorder::OnStop)},
        });
        return map;
    }

private:
    template <int Which> void OnInt(int v) { calls.push_back((Which == 0 ? "ShowPanel " : "UpdateCoin ") + std::to_string(v)); }
    template <int Which> void OnText(std::string s) { calls.push_back((Which == 0 ? "PlayNormalSound " : "PlayBgSound ") + s); }
    void OnStop() { calls.push_back("StopBgSound"); }
};

/// What the scene holds besides the manager.
struct ManagerScene {
    bool withPanels = false; ///< the coin panel, the offline panel and the sound player
    std::function<void()> seed = {}; ///< writes to the store before the manager loads
    std::string dataDir = {};   ///< a data folder whose prefs.db outlives the app (empty: in memory)
};

class ManagerTest : public ::testing::Test {
protected:
    /// A fixed moment: 2024-03-01 12:00:00 UTC.
    static engine::Clock::TimePoint Origin() { return engine::Clock::TimePoint{std::chrono::seconds{1709294400}}; }

    void SetUp() override { engine::Clock::SetOverride([] { return Origin(); }); }
    void TearDown() override {
        app.reset();
        engine::Clock::ClearOverride();
    }

    /// Starts the app; the manager has loaded (Awake) but not yet started.
    game::GamePoorManager& Make(ManagerScene def = {}) {
        app.reset(); // the old app detaches the store when it goes, so it goes first
        auto build = [this, def](engine::Scene& s) {
            if (def.seed) def.seed();
            if (def.withPanels) {
                auto& root = s.CreateObject("UI Root");
                coinPanel = &s.CreateObject("Panel-Coin", &root.GetTransform()).AddComponent<CallRecorder>();
                offlinePanel = &s.CreateObject("Panel-OffLineCoin", &root.GetTransform()).AddComponent<CallRecorder>();
                audio = &s.CreateObject(game::GamePoorManager::AUDIO_MANAGER_NAME).AddComponent<CallRecorder>();
            }
            s.CreateObject("GameManager").AddComponent<game::GamePoorManager>();
        };
        if (def.dataDir.empty()) {
            app = MakeApp(build);
        } else {
            engine::AppDef appDef;
            appDef.headless = true;
            appDef.dataDir = def.dataDir;
            appDef.scenes.push_back({"test", build});
            app = std::make_unique<engine::App>(std::move(appDef));
        }
        auto* m = game::GamePoorManager::_instance.Get();
        EXPECT_NE(m, nullptr);
        return *m;
    }

    /// Seconds in the stored clock form, `offset` from the fixed moment.
    static std::string ClockText(std::chrono::seconds offset) {
        return std::to_string(game::GamePoorManager::NowSeconds() + offset.count());
    }

    std::unique_ptr<engine::App> app;
    CallRecorder* coinPanel = nullptr;
    CallRecorder* offlinePanel = nullptr;
    CallRecorder* audio = nullptr;
};

} // namespace test
