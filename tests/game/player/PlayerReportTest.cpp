// The exit report's figures of the car side: bullets, hits, coins and the pool sizes.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "game/battle/PlayerAIController.h"
#include "game/scenes/BuildList.h"
#include "support/TempFolder.h"

namespace {

// Plays the game scene headless for 1500 frames with the autopilot steering, then parses the JSON
// report and compares its figures with each other instead of with exact totals: hits may not
// exceed bullets fired, nor picked coins dropped ones. The autopilot switch is a static flag, so
// it is set before the app is built and cleared once the app is gone.
TEST(PlayerReport, AnAutopilotRunReportsBulletsCoinsAndPoolSizes) {
    test::TempFolder folder;
    game::PlayerAIController::requested = true;
    {
        engine::AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.frames = 1500;
        def.scene = "main";
        def.scenes = game::BuildList();
        def.reportFile = folder / "report.json";
        def.logLevel = engine::ELogLevel::Warning;
        engine::App app(std::move(def));
        ASSERT_TRUE(app.Ok());
        app.Run();
    }
    game::PlayerAIController::requested = false;
    // Read after the block has closed: the app is destroyed by then, so the report is not opened
    // while the run could still be writing it.
    const nlohmann::json report = nlohmann::json::parse(std::ifstream(folder / "report.json"));
    const nlohmann::json& g = report.at("game");
    EXPECT_GT(g.at("bulletsFired").get<long long>(), 0);
    EXPECT_GT(g.at("bulletHits").get<long long>(), 0);
    EXPECT_LE(g.at("bulletHits").get<long long>(), g.at("bulletsFired").get<long long>());
    EXPECT_GT(g.at("coinsDropped").get<long long>(), 0);
    // Zero passes here, since a run may drop coins without the car reaching one.
    EXPECT_GE(g.at("coinsPicked").get<long long>(), 0);
    EXPECT_LE(g.at("coinsPicked").get<long long>(), g.at("coinsDropped").get<long long>());
    const nlohmann::json& sizes = g.at("poolSizes");
    for (const char* name : {"HitEffectPool", "ExplodeEffectPool", "MoneyEffectPool", "DustEffectPool", "ShadwEffectPool",
                             "FireEffectPool", "matchFirePoor", "coinA_Poor", "coinB_Poor", "coinC_Poor", "coinD_Poor",
                             "coinE_Poor", "BulletsPool"})
        EXPECT_TRUE(sizes.contains(name)) << name;
    EXPECT_GE(sizes.at("BulletsPool").get<int>(), 48);
}

} // namespace
