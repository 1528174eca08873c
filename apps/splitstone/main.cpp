// Splitstone: command line, choice of backends and data folder, then the app loop.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <CLI/CLI.hpp>
// Where a platform starts the program itself (SDL's Android activity calls SDL_main from
// libmain.so), this renames main to SDL_main; on the desktop main stays a plain program.
#include <SDL_main.h>

#include "engine/app/App.h"
#include "engine/app/PointerScript.h"
#include "engine/image/ImageDecoder.h"
#include "engine/os/FileChecks.h"
#include "engine/ui/Localization.h"
#include "game/platform/HostActivity.h"
#include "game/platform/SimulatedHostActivity.h"
#include "game/battle/PlayerAIController.h"
#include "game/presentation/ScreenshotTour.h"
#include "game/scenes/BuildList.h"

#ifdef __EMSCRIPTEN__
#include "BrowserLoop.h"
#endif
#ifdef __ANDROID__
#include <SDL_system.h>

#include "engine/java/JavaVm.h"
#include "game/platform/AndroidHostActivity.h"
#endif

namespace {

// Command line values are gathered first, then checked against each other, and only then turned
// into one AppDef that is moved into the app. The small helpers above main build the option
// checks, which run inside the parse, and the throwaway folder of a screenshot walk. The host
// activity is installed before the app is built, and the walk is started between the app's
// construction and its loop. Usage errors and an app that cannot start both end with code 2;
// otherwise the exit code is what the loop returns.
std::string SizeText(std::uintmax_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes >> 10) + " KiB";
}

// Files read at start: a regular file within the size cap, refused here with the reason
// rather than blocking on a FIFO or reading a device without end.
CLI::Validator InputFile(std::uintmax_t maxBytes) {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // message, so the reason is passed on only when there is one. The size cap is captured by
    // value because the validator outlives this call.
    return CLI::Validator(
        [maxBytes](std::string& value) -> std::string {
            const std::string why = engine::CheckInputFile(value, maxBytes);
            return why.empty() ? std::string() : "'" + value + "': " + why;
        },
        "FILE (regular, at most " + SizeText(maxBytes) + ")");
}

// Files written at exit: checked now, so a bad path does not cost the whole run.
CLI::Validator OutputFile() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            const std::string why = engine::CheckOutputFile(value);
            return why.empty() ? std::string() : "cannot write '" + value + "': " + why;
        },
        "FILE");
}

// A folder pictures are written into at the end: made now and tried, so a bad name costs
// one line at the start rather than an error for every picture.
CLI::Validator OutputFolder() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (value.empty()) return "a folder name is needed";
            std::error_code ec;
            const auto status = std::filesystem::status(value, ec);
            if (ec && ec != std::errc::no_such_file_or_directory) return "cannot write pictures into '" + value + "': " + ec.message();
            if (!std::filesystem::exists(status)) {
                std::filesystem::create_directories(value, ec);
                if (ec) return "cannot write pictures into '" + value + "': " + ec.message();
            } else if (!std::filesystem::is_directory(status)) {
                return "cannot write pictures into '" + value + "': it is not a folder";
            }
            if (::access(value.c_str(), W_OK | X_OK) != 0)
                return "cannot write pictures into '" + value + "': " + std::strerror(errno);
            return {};
        },
        "DIR");
}

// A new, empty folder under the system's temporary folder; empty when none can be made.
std::filesystem::path MakeTempFolder(const char* prefix) {
    // The error_code overload reports a missing temporary folder through ec instead of throwing,
    // so the caller can fall back to memory.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp overwrites the six X characters in place with a unique name and creates the folder.
    // The pattern therefore has to be a writable string ending in exactly those six, and
    // afterwards it holds the real path that is returned.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace

int main(int argc, char* argv[]) {
    CLI::App cli{"Splitstone: drive the cannon car, split the stones."};
    cli.set_version_flag("--version", std::string("splitstone ") + SPLITSTONE_VERSION);

    engine::AppDef def;
    std::string logLevel = "info";
    std::string input, record, report, screenshot;
    cli.add_flag("--headless", def.headless, "Run without a window or audio device, 1/45 s per frame");
    cli.add_option("--frames", def.frames, "Quit after N frames")->check(CLI::Range(0, 2000000000));
    cli.add_option("--seed", def.seed, "Seed of the game's random generator");
    auto* dataDirOption = cli.add_option("--data-dir", def.dataDir,
                                         "Data folder (default: the per-user folder); one that cannot be used, or that "
                                         "another running game holds, exits with 2");
    cli.add_option("--scene", def.scene, "First scene, by name or build index");
    cli.add_option("--input", input, "Pointer script to replay (FRAME down|drag|up X Y)")
        ->check(InputFile(engine::MAX_POINTER_SCRIPT_BYTES));
    cli.add_option("--record", record, "Record live pointer input to FILE")->check(OutputFile());
    cli.add_option("--report", report, "Write a JSON report to FILE at exit")->check(OutputFile());
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE")->check(OutputFile());
    std::string host = "none", remoteConfig, photo, ads;
    cli.add_option("--host", host, "Host activity: none (no ads, analytics or remote tuning) or simulated")
        ->check(CLI::IsMember({"none", "simulated"}));
    cli.add_option("--remote-config", remoteConfig, "JSON object of remote tuning values (simulated host)")
        ->check(InputFile(game::SimulatedHostDef::MAX_REMOTE_CONFIG_BYTES));
    cli.add_option("--photo", photo, "Picture the camera and gallery return (simulated host)")
        ->check(InputFile(engine::ImageLimits{}.maxFileBytes));
    std::string shots;
    cli.add_option("--shots", shots, "Walk through the screens headless and write one PNG per screen into DIR "
                                     "(made if missing; one that cannot be written exits with 2)")
        ->check(OutputFolder());
    game::TourLook look;
    cli.add_option("--shots-language", look.language, "Language of the screen walk (default: English)")
        ->check(CLI::IsMember(engine::Localization::KnownLanguages()));
    std::string shotsSize;
    cli.add_option("--shots-size", shotsSize, "Picture size of the screen walk, WxH in pixels (default: 750x1334)")
        ->check(CLI::Validator(
            [](std::string& value) -> std::string {
                int w = 0, h = 0;
                return game::ParseTourSize(value, w, h) ? std::string() : "'" + value + "' is not WxH (for example 1080x2340)";
            },
            "WxH"));
    cli.add_option("--ads", ads, "Ad network case of the simulated host: fill (default), nofill (none loads) or skip "
                                 "(rewarded ads are closed early, no reward)")
        ->check(CLI::IsMember({"fill", "nofill", "skip"}));
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer,
                   "Window renderer: auto (the GPU, or SDL's software renderer when the GL driver draws on the CPU, "
                   "e.g. llvmpipe), software or gpu")
        ->check(CLI::IsMember({"auto", "software", "gpu"}));
    cli.add_flag("--autopilot", game::PlayerAIController::requested,
                 "The game plays itself: it drives the car in battle and passes the menus");
    cli.footer("Keys: drag with the mouse or a finger; Left/Right or A/D move and fire, Space fires;\n"
               "a game controller's left stick or d-pad moves and fires, any face button fires;\n"
               "Alt+Enter or F11 toggles fullscreen.");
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

    // An empty name would quietly mean the player's real folder: the opposite of what naming one asks.
    if (dataDirOption->count() > 0 && def.dataDir.empty()) {
        std::fprintf(stderr, "splitstone: --data-dir needs a folder name (see --help)\n");
        return 2;
    }
    engine::ParseLogLevel(logLevel, def.logLevel);
    def.renderer = engine::ParseRendererChoice(renderer).value_or(engine::ERendererChoice::Auto); // checked above
    if (!shotsSize.empty()) game::ParseTourSize(shotsSize, look.width, look.height); // checked above
    if ((!look.language.empty() || !shotsSize.empty()) && shots.empty()) {
        std::fprintf(stderr, "splitstone: --shots-language and --shots-size need --shots\n");
        return 2;
    }
    std::filesystem::path shotsData;
    if (!shots.empty()) {
        // The same pictures on every run: headless, a fixed seed, the simulated host and a
        // fresh player in a data folder of its own (the boss photos need one), removed at
        // the end; without a temporary folder the player lives in memory and has no photos.
        def.headless = true;
        def.seed = 7;
        def.frames = 0;
        host = "simulated";
        shotsData = MakeTempFolder("splitstone-shots-");
        def.dataDir = shotsData.string();
        def.useDataFolder = !shotsData.empty();
    }
    // Before anything logs: the host set-up below already obeys the level.
    engine::Log::SetLevel(def.logLevel);
#ifdef __ANDROID__
    // On the device the host is the activity the game runs in, reached through SDL's VM.
    if (auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) {
        JavaVM* vm = nullptr;
        if (env->GetJavaVM(&vm) == JNI_OK) engine::JavaVm::Install(vm);
    }
    if (auto android = game::AndroidHostActivity::Create()) game::HostActivity::Set(std::move(android));
#endif

    if (host == "simulated") {
        game::SimulatedHostDef sim;
        sim.remoteConfigFile = remoteConfig;
        sim.photoFile = photo;
        if (!ads.empty()) game::ParseSimAds(ads, sim.ads); // the value was checked above
        game::HostActivity::Set(std::make_shared<game::SimulatedHostActivity>(std::move(sim)));
    } else if (!remoteConfig.empty() || !photo.empty() || !ads.empty()) {
        std::fprintf(stderr, "splitstone: --remote-config, --photo and --ads need --host simulated\n");
        return 2;
    }
    def.inputScript = input;
    def.recordFile = record;
    def.reportFile = report;
    def.screenshot = screenshot;
    def.scenes = game::BuildList();

#ifdef __EMSCRIPTEN__
    // The browser owns the loop.
    return RunInBrowser(std::move(def));
#endif
    int code = 2;
    {
        engine::App app(std::move(def));
        if (app.Ok()) {
            if (!shots.empty()) game::StartScreenshotTour(shots, game::GameTourStops(), look);
            code = app.Run();
        } else {
            std::fprintf(stderr, "splitstone: %s\n", app.ErrorText().c_str());
        }
    }
    if (!shotsData.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(shotsData, ec);
    }
    return code;
}
