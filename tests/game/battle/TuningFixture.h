#pragma once
// A game scene cut down to what the tuning needs: the manager and the remote helper on the
// object tagged "GameController", a battle object, and a host whose remote strings the test
// sets. Log lines are captured so a test can count errors and warnings.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/BattleManager.h"
#include "game/battle/RemoteHelper.h"
#include "game/platform/HostActivity.h"
#include "game/platform/NoneHostActivity.h"
#include "game/progress/GamePoorManager.h"
#include "support/TestApp.h"

namespace test {

/// A present host that answers remote strings from a table (absent keys: "").
class RemoteTableHost : public game::NoneHostActivity {
public:
    std::map<std::string, std::string> remote;
    bool IsPresent() const override { return true; }
    std::string GetString(const std::string& key) override {
        auto it = remote.find(key);
        return it == remote.end() ? std::string() : it->second;
    }
};

class TuningTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetListener([this](engine::ELogLevel level, std::string_view line) {
            if (level == engine::ELogLevel::Error) errors.emplace_back(line);
            if (level == engine::ELogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        app.reset();
        game::HostActivity::Reset();
        engine::Log::SetListener({});
    }

    /// Starts the scene with `remote` as the host's answers (none host when empty), then
    /// clears the captured lines so each test sees only what it does itself.
    game::BattleManager& Make(std::map<std::string, std::string> remote = {}, std::uint32_t seed = 1) {
        app.reset();
        if (!remote.empty()) {
            auto host = std::make_shared<RemoteTableHost>();
            host->remote = std::move(remote);
            game::HostActivity::Set(host);
        } else {
            game::HostActivity::Reset();
        }
        app = MakeApp([this](engine::Scene& s) {
            auto& controller = s.CreateObject("GameManager");
            controller.SetTag(game::GamePoorManager::TAG_GAME_CONTROLLER);
            manager = &controller.AddComponent<game::GamePoorManager>();
            controller.AddComponent<game::RemoteHelper>();
            battle = &s.CreateObject("BattleController").AddComponent<game::BattleManager>();
        }, seed);
        errors.clear();
        warnings.clear();
        return *battle;
    }

    /// Loads the tuning, then makes `level` the saved and the battle's level.
    void AtLevel(int level, int deaths = 0, game::ELevelType type = game::ELevelType::Normal) {
        manager->SetCurrentLevelIndex(level);
        manager->curreltLvDieNumber = deaths;
        manager->currentLevelType = type;
        battle->currentLevelIndex = level;
    }

    std::unique_ptr<engine::App> app;
    game::GamePoorManager* manager = nullptr;
    game::BattleManager* battle = nullptr;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace test
