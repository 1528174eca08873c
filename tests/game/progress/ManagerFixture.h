#pragma once
// A game manager in a headless app with a frozen clock, a seeded store and stand-ins for
// the panels and the sound player it calls.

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
#include "game/SoundPlayer.h"
#include "game/progress/GamePoorManager.h"
#include "support/TestApp.h"

namespace test {

/// Stands in for the coin counter, the offline panel and the sound player: writes down
/// every call the manager makes on it, with its argument as text.
class CallRecorder : public engine::Cloneable<CallRecorder, engine::Component>, public game::SoundPlayer {
public:
    std::vector<std::string> calls;

    void ShowPanel(int coins) { calls.push_back("ShowPanel " + std::to_string(coins)); }
    void UpdateCoin(int coins) { calls.push_back("UpdateCoin " + std::to_string(coins)); }
    void PlayNormalSound(const std::string& soundName, float /*volume*/) override { calls.push_back("PlayNormalSound " + soundName); }
    void PlayBgSound(const std::string& soundName) override { calls.push_back("PlayBgSound " + soundName); }
    void StopBgSound() override { calls.push_back("StopBgSound"); }
    void PlayShootEffect() override { calls.push_back("PlayShootEffect"); }
    void PlayFireWorkSound() override { calls.push_back("PlayFireWorkSound"); }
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
            auto& manager = s.CreateObject("GameManager").AddComponent<game::GamePoorManager>();
            // As the screens' builder ties the real panels to the manager.
            if (def.withPanels) {
                manager.coinsChanged.Subscribe(coinPanel, [panel = coinPanel](int coins) { panel->UpdateCoin(coins); });
                manager.offlineCoinsReady.Subscribe(offlinePanel, [panel = offlinePanel](int coins) { panel->ShowPanel(coins); });
            }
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
