#pragma once
// A game scene cut down to the bridge: the manager, the bridge object the host addresses by
// name, and a host that records every call it gets. Log lines are captured.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/platform/NoneHostActivity.h"
#include "game/progress/AddGamePoorManager.h"
#include "game/progress/PlayState.h"
#include "game/platform/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace test {

/// The bridge's host: nothing loaded, and each show and event noting what the bridge must
/// have done before it (the pacing clock restarted, the event's entries filled in).
inline const RecordingHostDef BRIDGE_HOST{.loaded = false, .notePacingClock = true, .noteEntryCount = true};

class BridgeTest : public ::testing::Test {
protected:
    /// The frozen moment every bridge test runs at: 2024-03-01 12:00:00 UTC.
    static engine::Clock::TimePoint Origin() { return engine::Clock::TimePoint{std::chrono::seconds{1709294400}}; }

    void SetUp() override {
        // The stored clock counts local time; in UTC its value is a literal a test can write.
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        setenv("TZ", "UTC0", 1);
        tzset();
        engine::Clock::SetOverride([] { return Origin(); });
        game::HostMessageQueue::Instance().Clear();
        engine::Log::SetListener([this](engine::ELogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == engine::ELogLevel::Warning) ++warnings;
            if (level == engine::ELogLevel::Error) ++errors;
        });
    }
    void TearDown() override {
        app.reset();
        engine::Clock::ClearOverride();
        if (savedTz) setenv("TZ", savedTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        game::HostActivity::Reset();
        game::HostMessageQueue::Instance().Clear();
        engine::Log::SetListener({});
        folder.reset();
    }

    /// Starts the scene with `host` (nullptr: the none host); `withFolder` gives it a fresh
    /// data folder (photos, analytics) instead of the in-memory store.
    game::NativePlantformCallHelper& Make(std::shared_ptr<game::IHostActivity> host, bool withFolder = false) {
        app.reset();
        game::HostActivity::Set(std::move(host));
        auto build = [this](engine::Scene& s) {
            engine::GameObject& gameManager = s.CreateObject("GameManager");
            game::AddGamePoorManager(gameManager);
            manager = gameManager.GetComponent<game::PlayState>();
            bridge = &s.CreateObject("NativePlantformCallHelper").AddComponent<game::NativePlantformCallHelper>();
        };
        if (withFolder) {
            folder.emplace();
            dataDir = folder->Path();
            engine::AppDef def;
            def.headless = true;
            def.dataDir = dataDir.string();
            def.scenes.push_back({"test", build});
            app = std::make_unique<engine::App>(std::move(def));
        } else {
            app = MakeApp(build);
        }
        lines.clear();
        warnings = errors = 0;
        return *bridge;
    }

    /// The log lines that hold `text`.
    std::vector<std::string> LinesWith(const std::string& text) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) out.push_back(l);
        return out;
    }

    std::unique_ptr<engine::App> app;
    game::PlayState* manager = nullptr;
    game::NativePlantformCallHelper* bridge = nullptr;
    std::optional<TempFolder> folder;
    std::filesystem::path dataDir;
    std::optional<std::string> savedTz;
    std::vector<std::string> lines;
    int warnings = 0;
    int errors = 0;
};

} // namespace test
