#pragma once
// A player's journey through the game as built for the player: the whole build list from
// the scene a fresh start opens, every subsystem the composer adds, and a hand that only
// presses what is on screen. Checks read what the player sees and what the store keeps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UILabel.h"
#include "game/SceneContract.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/scenes/BuildList.h"
#include "support/PlayerHand.h"
#include "support/TempFolder.h"

namespace test {

class JourneyTest : public ::testing::Test {
protected:
    void TearDown() override {
        hand.reset();
        app.reset();
        game::HostActivity::Reset();
        game::HostMessageQueue::Instance().Clear();
    }

    /// Starts the game at `scene` (empty: the first scene of the build list) with a store of
    /// its own in a fresh data folder.
    void Start(const std::string& scene = {}, std::uint32_t seed = 1) {
        game::HostMessageQueue::Instance().Clear();
        engine::AppDef def;
        def.headless = true;
        def.seed = seed;
        def.dataDir = folder.Path().string();
        def.scene = scene;
        def.scenes = game::BuildList();
        def.logLevel = engine::ELogLevel::Warning;
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        hand = std::make_unique<PlayerHand>(*app);
    }

    /// Runs frames until `done` holds; fails, saying what was awaited, when it does not
    /// within `frames` (the game waits where the player did what the screen asked).
    ::testing::AssertionResult WaitFor(std::string_view what, const std::function<bool()>& done, int frames = 45 * 10) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return ::testing::AssertionSuccess();
            app->RunFrame();
        }
        if (done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still waiting for " << what << " after " << frames << " frames";
    }
    /// Waits until a press on the widget at `path` would reach it and it has stopped moving.
    ::testing::AssertionResult WaitReachable(const std::string& path, int frames = 45 * 10) {
        engine::Vec2 last{-1.0f, -1.0f};
        int still = 0;
        return WaitFor("'" + path + "' to be pressable", [&] {
            engine::Vec2 at{};
            if (!hand->Reachable(path, &at)) {
                still = 0;
                return false;
            }
            still = (at - last).Length() < 0.5f ? still + 1 : 0;
            last = at;
            return still >= 3;
        }, frames);
    }

    static bool Shown(std::string_view path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        return o && o->IsActiveInHierarchy();
    }
    static std::string Text(std::string_view path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->Text() : std::string("(no label at ") + std::string(path) + ")";
    }
    static std::string SceneName() { return engine::SceneManager::GetActiveScene().Name(); }
    int SavedInt(std::string_view key, int fallback = -1) { return app->Prefs().GetInt(key, fallback); }
    float SavedFloat(std::string_view key, float fallback = -1.0f) { return app->Prefs().GetFloat(key, fallback); }

    /// Design pixel over world point (x, y) as the game's own camera shows it.
    static engine::Vec2 OverWorld(float x, float y) { return {375.0f + x * 100.0f, 667.0f - y * 100.0f}; }

    TempFolder folder;
    std::unique_ptr<engine::App> app;
    std::unique_ptr<PlayerHand> hand;
};

} // namespace test
