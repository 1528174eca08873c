// Splitstone: command line, choice of backends and data folder, then the app loop.

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/app/App.h"
#include "game/platform/HostActivity.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/presentation/ScreenshotTour.h"
#include "game/scenes/BuildList.h"

int main(int argc, char** argv) {
    CLI::App cli{"Splitstone: drive the cannon car, split the stones."};
    cli.set_version_flag("--version", std::string("splitstone ") + SPLITSTONE_VERSION);

    engine::AppDef def;
    std::string logLevel = "info";
    std::string input, record, report, screenshot;
    cli.add_flag("--headless", def.headless, "Run without a window or audio device, 1/45 s per frame");
    cli.add_option("--frames", def.frames, "Quit after N frames")->check(CLI::Range(0, 2000000000));
    cli.add_option("--seed", def.seed, "Seed of the game's random generator");
    cli.add_option("--data-dir", def.dataDir, "Data folder (default: the per-user folder)");
    cli.add_option("--scene", def.scene, "First scene, by name or build index");
    cli.add_option("--input", input, "Pointer script to replay (FRAME down|drag|up X Y)")->check(CLI::ExistingFile);
    cli.add_option("--record", record, "Record live pointer input to FILE");
    cli.add_option("--report", report, "Write a JSON report to FILE at exit");
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE");
    std::string host = "none", remoteConfig, photo;
    cli.add_option("--host", host, "Host activity: none (no ads, analytics or remote tuning) or simulated")
        ->check(CLI::IsMember({"none", "simulated"}));
    cli.add_option("--remote-config", remoteConfig, "JSON object of remote tuning values (simulated host)")->check(CLI::ExistingFile);
    cli.add_option("--photo", photo, "Picture the camera and gallery return (simulated host)")->check(CLI::ExistingFile);
    std::string shots;
    cli.add_option("--shots", shots, "Walk through the screens headless and write one PNG per screen into DIR");
    cli.add_option("--log-level", logLevel, "debug, info, warning, error or off")
        ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "splitstone: %s (see --help)\n", e.what());
        return 2;
    }

    engine::ParseLogLevel(logLevel, def.logLevel);
    if (!shots.empty()) {
        // The same pictures on every run: headless, a fixed seed, a fresh player kept in
        // memory, the simulated host.
        def.headless = true;
        def.seed = 7;
        def.useDataFolder = false;
        def.frames = 0;
        host = "simulated";
    }
    if (host == "simulated") {
        game::SimulatedHostDef sim;
        sim.remoteConfigFile = remoteConfig;
        sim.photoFile = photo;
        game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(std::move(sim)));
    } else if (!remoteConfig.empty() || !photo.empty()) {
        std::fprintf(stderr, "splitstone: --remote-config and --photo need --host simulated\n");
        return 2;
    }
    def.inputScript = input;
    def.recordFile = record;
    def.reportFile = report;
    def.screenshot = screenshot;
    def.scenes = game::BuildList();

    engine::App app(std::move(def));
    if (!app.Ok()) {
        std::fprintf(stderr, "splitstone: %s\n", app.ErrorText().c_str());
        return 2;
    }
    if (!shots.empty()) game::StartScreenshotTour(shots, game::GameTourStops());
    return app.Run();
}
