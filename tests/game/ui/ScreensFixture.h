#pragma once
// The whole game scene, headless, with a host whose advertisements are loaded or not on
// request and which writes down every call. The clock is frozen; the store is in memory
// and can be seeded before the game manager loads.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIRoot.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/platform/RecordingHost.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"
#include "game/progress/PlayerEconomy.h"
#include "game/scenes/MainScene.h"
#include "support/UiTest.h"

namespace test {

class ScreensTest : public ::testing::Test {
protected:
    /// A fixed moment: 2024-03-01 12:00:00 UTC.
    static engine::Clock::TimePoint Origin() { return engine::Clock::TimePoint{std::chrono::seconds{1709294400}}; }

    void SetUp() override {
        engine::Clock::SetOverride([] { return Origin(); });
        game::HostMessageQueue::Instance().Clear();
    }
    void TearDown() override {
        app.reset();
        game::HostActivity::Reset();
        game::HostMessageQueue::Instance().Clear();
        engine::Clock::ClearOverride();
    }

    /// Starts `scene` ("main", "main02" or "main03_ai"); `seed` writes the store before
    /// the game manager loads. Runs two frames, so every screen has started.
    void Start(const std::string& scene = game::contract::SCENE_MAIN, std::function<void()> seed = {}) {
        app.reset();
        game::HostActivity::Set(otherHost ? otherHost : std::shared_ptr<game::IHostActivity>(host));
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.seed = 3;
        def.scene = scene;
        auto build = [seed](engine::Scene& s) {
            if (seed) seed();
            game::BuildMainScene(s);
        };
        auto seedOnce = [build, seeded = std::make_shared<bool>(false)](engine::Scene& s) mutable {
            // Only the first load is seeded; a reload reads what the game saved.
            if (*seeded) {
                game::BuildMainScene(s);
                return;
            }
            *seeded = true;
            build(s);
        };
        for (const char* name : {game::contract::SCENE_MAIN, game::contract::SCENE_MAIN02, game::contract::SCENE_MAIN03_AI})
            def.scenes.push_back({name, seedOnce});
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        Frames(2);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->RunFrame();
    }

    game::BattleManager& Battle() {
        engine::GameObject* o = engine::GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER);
        return *o->GetComponent<game::BattleManager>();
    }
    /// The live game manager, seen as the part a test looks at.
    game::PlayerEconomy& Manager() { return *game::PlayerEconomy::Live(); }
    game::OfflineClock& Clock() { return *game::OfflineClock::Live(); }
    game::PlayState& Play() { return *game::PlayState::Live(); }
    game::NativePlantformCallHelper& Bridge() { return *game::NativePlantformCallHelper::_instance.Get(); }

    /// The component T of the object at `path`, active or not, or nullptr.
    template <class T> static T* Find(const std::string& path) {
        engine::GameObject* ui = engine::GameObject::Find(game::contract::UI_ROOT_NAME);
        if (!ui) return nullptr;
        const std::string below = path.rfind("UI Root/", 0) == 0 ? path.substr(8) : path;
        engine::Transform* t = ui->GetTransform().Find(below);
        return t ? t->GetGameObject().GetComponent<T>() : nullptr;
    }
    /// Whether the object at `path` (below "UI Root") is active in the hierarchy.
    static bool Shown(const std::string& path) {
        engine::GameObject* ui = engine::GameObject::Find(game::contract::UI_ROOT_NAME);
        engine::Transform* t = ui ? ui->GetTransform().Find(path.rfind("UI Root/", 0) == 0 ? path.substr(8) : path) : nullptr;
        return t && t->GetGameObject().IsActiveInHierarchy();
    }
    /// Whether a sliding panel has come to rest on screen (its tween at the "in" end).
    static bool SlidIn(const char* path, bool inIsForward = true) {
        auto* tween = Find<engine::TweenPosition>(path);
        if (!tween) return false;
        return !tween->IsEnabled() && tween->Factor() == (inIsForward ? 1.0f : 0.0f);
    }

    /// Presses and releases the pointer on the widget at `path`, then runs a frame.
    void Click(const std::string& path) {
        engine::GameObject* ui = engine::GameObject::Find(game::contract::UI_ROOT_NAME);
        engine::Transform* t = ui->GetTransform().Find(path.rfind("UI Root/", 0) == 0 ? path.substr(8) : path);
        ASSERT_NE(t, nullptr) << path;
        const engine::Vec2 at = engine::UIRoot::RootToScreen(engine::UIRoot::ToRoot(*t));
        Pointer(*app, engine::EPointerPhase::Down, at);
        Pointer(*app, engine::EPointerPhase::Up, at);
        app->RunFrame();
    }

    /// A host message as the device sends it, delivered between frames.
    void HostSays(const char* operation, const std::string& text) {
        game::HostMessageQueue::Instance().Post({game::contract::NATIVE_HELPER_NAME, operation, text});
        app->RunFrame();
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<game::IHostActivity> otherHost; ///< used instead of `host` when set
    std::unique_ptr<engine::App> app;
};

} // namespace test
