// The soak runner: the whole game headless with the simulated host and the autopilot for N
// levels, a scripted player between battles (SoakDirector), and a JSON summary at the end.
//
//     build/tools/soak/splitstone_soak --levels 200 --seed 3 --summary soak.json
//
// Exit status: 0 when every level was played without an error logged and without a message
// by name that nothing took, 1 otherwise, 2 for a bad command line.

#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "SoakDirector.h"
#include "SoakSummary.h"
#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/FileChecks.h"
#include "game/SceneContract.h"
#include "game/platform/HostActivity.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/battle/PlayerAIController.h"
#include "game/progress/SavedKeys.h"
#include "game/scenes/BuildList.h"

int main(int argc, char** argv) {
    CLI::App cli{"Splitstone soak: many levels headless, a JSON summary at the end"};
    soak::SoakDef def;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string summaryFile = "soak.json";
    std::string logLevel = "warning";
    cli.add_option("--levels", def.levels, "Levels to play (wins and losses both count)")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", seed, "Seed of the game's random generator");
    cli.add_option("--data-dir", dataDir, "Data folder (saves and the log); default: the store stays in memory");
    cli.add_option("--summary", summaryFile, "Where the JSON summary goes");
    std::string remoteConfig;
    cli.add_option("--remote-config", remoteConfig, "Remote tuning for the simulated host (JSON object), to try other defaults");
    bool window = false;
    cli.add_flag("--window", window, "Play in a window at the game's own frame rate instead of headless (frame budget runs)");
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer, "Window renderer: auto, software or gpu (as the game's --renderer)")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    cli.add_option("--seconds", def.seconds, "Stop after this many seconds of wall time (0: after the levels)");
    cli.add_option("--log-level", logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
    bool savedKeys = false;
    cli.add_flag("--saved-keys", savedKeys, "Print every key the game stores (name and type, one a line) and stop");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (savedKeys) {
        std::fputs(game::saved::TableText().c_str(), stdout);
        return 0;
    }

    engine::AppDef app;
    app.headless = !window;
    app.renderer = engine::ParseRendererChoice(renderer).value_or(engine::ERendererChoice::Auto);
    app.seed = seed;
    app.useDataFolder = !dataDir.empty();
    app.dataDir = dataDir;
    app.scene = game::contract::SCENE_MAIN;
    app.scenes = game::BuildList();
    engine::ParseLogLevel(logLevel, app.logLevel);
    engine::Log::SetLevel(app.logLevel);

    soak::SoakSummary summary;
    summary.seed = seed;
    summary.levelsAsked = def.levels;
    engine::Log::SetListener([&summary](engine::ELogLevel level, std::string_view line) {
        if (level >= engine::ELogLevel::Warning && summary.firstProblems.size() < 20) summary.firstProblems.emplace_back(line);
    });
    game::PlayerAIController::requested = true;
    game::SimulatedHostDef host;
    host.remoteConfigFile = remoteConfig;
    game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(std::move(host)));

    int status = 0;
    {
        engine::App game(std::move(app));
        if (!game.Ok()) {
            std::fprintf(stderr, "splitstone_soak: %s\n", game.ErrorText().c_str());
            return 2;
        }
        soak::SoakDirector director(def, summary);
        engine::Engine::Current().AddSystem(director);
        status = game.Run();
        // The game's own work per frame, next to the intervals the pacing made of it.
        summary.frameWork = game.GetFrameTimes().ToJson();
        summary.unheardMessages = static_cast<int>(engine::Engine::Current().UnheardCount());
        engine::Engine::Current().RemoveSystem(director);
        if (!director.Finished()) summary.stopReason = "the game quit on its own";
    }
    summary.warnings = engine::Log::WarningCount();
    summary.errors = engine::Log::ErrorCount();
    summary.peakRssKb = soak::PeakRssKb();
    summary.rssEndKb = soak::CurrentRssKb();
    engine::Log::SetListener({});
    game::HostActivity::Reset();

    if (const std::string why = engine::WriteOutputFile(summaryFile, summary.ToJson().dump(2) + "\n"); !why.empty()) {
        std::fprintf(stderr, "splitstone_soak: cannot write %s: %s\n", summaryFile.c_str(), why.c_str());
        return 2;
    }
    std::printf("soak: %d won, %d lost, %d revivals, %lld coins earned, %lld spent, %d errors, %d warnings, %d unheard messages, %.0f s (%s)\n",
                summary.levelsWon, summary.levelsLost, summary.revivalsAccepted, summary.coinsEarned, summary.coinsSpent,
                summary.errors, summary.warnings, summary.unheardMessages, summary.wallSeconds, summary.stopReason.c_str());
    // A message nobody takes is a sound that never plays or a screen that never opens: the
    // run plays on, so only its count shows it, and it fails the soak like an error.
    const bool clean = status == 0 && (summary.stopReason == "done" || summary.stopReason == "time") && summary.errors == 0 &&
                       summary.unheardMessages == 0;
    return clean ? 0 : 1;
}
