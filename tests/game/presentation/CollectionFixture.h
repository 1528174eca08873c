/*
 * Boots a headless engine app on one scene of the build list and gives tests typed handles on its
 * live objects. SetUp installs the recording host before an app exists, and Start then builds the
 * app with the test's seed hooked into the scene's own build step, so saved values are in place
 * when the scene's objects are made. The panel and manager accessors look their object up on each
 * call, so they need a Start first and follow a restart. TearDown ends the app before it takes the
 * host away.
 */
#pragma once
// The game scene as the build list makes it, with a seeded store, a host that records the
// analytics events, and handles on the collection screens and the skin manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/platform/HostActivity.h"
#include "game/platform/NoneHostActivity.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/progress/EffectPools.h"
#include "game/scenes/BuildList.h"
#include "game/platform/RecordingHost.h"
#include "support/TestApp.h"

namespace test {

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_shared<RecordingHost>(RecordingHostDef{.loaded = false});
        game::HostActivity::Set(host);
    }
    void TearDown() override {
        // The app goes first, so the host is still installed while the scene is being destroyed.
        app.reset();
        game::HostActivity::Reset();
    }

    /// Starts the game scene `scene` after `seed` wrote to the store; runs two frames.
    void Start(std::function<void()> seed = {}, const std::string& scene = game::contract::SCENE_MAIN,
               const std::filesystem::path& dataDir = {}) {
        // Ends the app of an earlier Start now; the assignment below would otherwise build the new
        // app while the old one still lived.
        app.reset();
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = !dataDir.empty();
        def.dataDir = dataDir.string();
        def.scene = scene;
        def.scenes = game::BuildList();
        for (auto& s : def.scenes)
            if (s.name == scene) {
                // Copied out before s.build is replaced, because the wrapper has to call the
                // original build.
                auto build = s.build;
                // Captures by value, since the wrapper is stored in the app's scene list and must
                // not depend on this call's locals.
                s.build = [seed, build](engine::Scene& sc) {
                    if (seed) seed();
                    build(sc);
                };
            }
        app = std::make_unique<engine::App>(std::move(def));
        RunFrames(*app, 2);
    }

    template <class T> T& Panel(const char* name) {
        engine::GameObject* o = engine::SceneManager::GetActiveScene().FindByPath(
            std::string(game::contract::UI_ROOT_NAME) + "/" + name, false);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<T>();
    }
    game::CarPoolPanelContro& Cars() { return Panel<game::CarPoolPanelContro>(game::contract::CAR_POOL_PANEL_NAME); }
    game::BackThemsPoolContro& Themes() { return Panel<game::BackThemsPoolContro>(game::contract::THEME_POOL_PANEL_NAME); }
    game::UnLockBackThemPanel& Unlock() { return Panel<game::UnLockBackThemPanel>(game::contract::UNLOCK_THEME_PANEL_NAME); }
    game::BattleSkinManager& Skins() {
        return *engine::GameObject::Find(game::contract::BATTLE_SKIN_MANAGER_NAME)->GetComponent<game::BattleSkinManager>();
    }
    game::EffectPools& Manager() { return *game::EffectPools::Live(); }

    /// The sprite shown by the renderer on `object`'s descendant at `path` ("" itself).
    static std::string SpriteOf(engine::GameObject& object, const char* path = "") {
        engine::GameObject* o = &object;
        if (*path) o = &object.GetTransform().Find(path)->GetGameObject();
        return std::string(engine::SpriteName(o->GetComponent<engine::SpriteRenderer>()->Sprite()));
    }
    /// The body sprite of the car on the field.
    static std::string CarBody() {
        // Looked up by tag on each call because choosing a car replaces the object; a kept pointer
        // would name the old body.
        engine::GameObject* car = engine::GameObject::FindWithTag(game::contract::TAG_PLAYER);
        return car ? SpriteOf(*car, "root/Body") : "no car";
    }
    static std::string Background() { return SpriteOf(*engine::GameObject::Find(game::contract::BATTLE_BACKGROUND_NAME)); }

    // The same object HostActivity was given; it lives through several Starts, so its events add
    // up until a test clears them.
    std::shared_ptr<RecordingHost> host;
    std::unique_ptr<engine::App> app;
};

} // namespace test
