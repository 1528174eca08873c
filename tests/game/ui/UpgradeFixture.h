#pragma once
// The whole game scene, headless, with a host that answers whether the upgrade
// advertisement is loaded and writes down every analytics event and advertisement shown.
// Texts are English; log lines are captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "game/SceneContract.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/platform/NoneHostActivity.h"
#include "game/progress/PlayerEconomy.h"
#include "game/scenes/BuildList.h"
#include "game/ui/upgrade/BattleUpgradePanelController.h"
#include "game/platform/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

namespace test {

class UpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::HostMessageQueue::Instance().Clear();
        engine::Log::SetListener([this](engine::ELogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        if (app) engine::Localization::SetLanguage("English"); // the language is the process's, not the app's
        app.reset();
        engine::Log::SetLevel(levelBefore);
        game::HostActivity::Reset();
        game::HostMessageQueue::Instance().Clear();
        engine::Log::SetListener({});
    }

    /// Starts the game scene "main" (in `folder` when given, else with an in-memory store)
    /// and runs its first frame.
    void Start(const TempFolder* folder = nullptr, std::shared_ptr<game::IHostActivity> otherHost = nullptr) {
        app.reset();
        host = std::make_shared<RecordingHost>(
            RecordingHostDef{.onlyRewardPlacement = "REWARD_UPGRADE_SPEED", .interstitialsToo = false});
        game::HostActivity::Set(otherHost ? otherHost : host);
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = folder != nullptr;
        if (folder) def.dataDir = folder->Path().string();
        def.scene = game::contract::SCENE_MAIN;
        def.scenes = game::BuildList();
        app = std::make_unique<engine::App>(std::move(def));
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        engine::Localization::SetLanguage("English");
        levelBefore = engine::Log::Level();
        engine::Log::SetLevel(engine::ELogLevel::Debug); // the ignored host results are debug lines
        app->RunFrame();
        manager = game::PlayerEconomy::Live();
        bridge = game::NativePlantformCallHelper::_instance.Get();
        ASSERT_TRUE(manager && bridge);
    }

    /// Any object of the scene by path, hidden ones too.
    static engine::GameObject* Object(const std::string& path) {
        return engine::SceneManager::GetActiveScene().FindByPath(path, false);
    }
    static std::string UnderPanel(const std::string& child) { return std::string(game::contract::BATTLE_UPGRADE_PANEL_PATH) + "/" + child; }
    static game::BattleUpgradePanelController& Panel() {
        return *Object(game::contract::BATTLE_UPGRADE_PANEL_PATH)->GetComponent<game::BattleUpgradePanelController>();
    }
    static engine::UIButton* Button(const std::string& path) {
        engine::GameObject* o = Object(path);
        return o ? o->GetComponent<engine::UIButton>() : nullptr;
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* o = Object(path);
        engine::UILabel* label = o ? o->GetComponentInChildren<engine::UILabel>(true) : nullptr;
        return label ? label->Text() : "<none>";
    }
    static bool Shown(const std::string& path) {
        engine::GameObject* o = Object(path);
        return o && o->IsActiveInHierarchy();
    }
    /// A tap in the middle of the widget at `path`, through the pointer router.
    void Tap(const std::string& path) {
        engine::GameObject* o = Object(path);
        ASSERT_TRUE(o) << path;
        const engine::Rect r = o->GetComponent<engine::UIWidget>()->ScreenRect();
        const engine::Vec2 p{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        Pointer(*app, engine::EPointerPhase::Down, p);
        app->RunFrame();
        Pointer(*app, engine::EPointerPhase::Up, p);
        app->RunFrame();
    }
    int LinesWith(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::App> app;
    std::shared_ptr<RecordingHost> host;
    game::PlayerEconomy* manager = nullptr;
    game::NativePlantformCallHelper* bridge = nullptr;
    std::vector<std::string> lines;
    engine::ELogLevel levelBefore = engine::ELogLevel::Info;
};

} // namespace test
