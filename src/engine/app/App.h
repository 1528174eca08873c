#pragma once
/// The app loop: owns the engine, the platform and the services, and runs frames in one
/// documented order (see App::RunFrame).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameTimes.h"
#include "engine/app/PointerScript.h"
#include "engine/app/Report.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/DataFolderLock.h"
#include "engine/render/SdlRenderBackendChoice.h"

namespace engine {

class AnimationSystem;
class AudioSystem;
class FontLibrary;
class LanguageTable;
class PhysicsWorld;
class Platform;
class PoolManager;
class PrefsStore;
class ResourceTextCache;
class UIRouter;
class RenderSystem;

/// How to run.
struct AppDef {
    bool headless = false;             ///< no window, no audio device, fixed frame time
    int frames = 0;                    ///< quit after this many frames (0: run until closed)
    std::uint32_t seed = 1;            ///< seed of the game's generator
    std::string dataDir;               ///< data folder (empty: the per-user folder); unusable fails start-up
    bool useDataFolder = true;         ///< false: no folder at all, the store lives in memory (tests)
    std::string scene;                 ///< first scene by name or build index (empty: index 0)
    std::filesystem::path inputScript; ///< pointer script to replay
    std::filesystem::path recordFile;  ///< where to record live pointer input
    std::filesystem::path reportFile;  ///< JSON report written at exit
    std::filesystem::path screenshot;  ///< PNG of the last frame
    ELogLevel logLevel = ELogLevel::Info; ///< lines below are dropped
    ERendererChoice renderer = ERendererChoice::Auto; ///< the window's renderer (headless runs ignore it)
    float headlessFrameTime = 1.0f / 45.0f; ///< game frame time of headless runs
    /// False when the platform calls StepFrame at its own pace (a browser's animation
    /// frames): the app then never waits for a frame's moment.
    bool paceFrames = true;
    std::vector<SceneDef> scenes;      ///< the build list
};

/// One running application. Construct, then Run (or RunFrame in tests).
class App {
public:
    /// Opens the log, the store, the platform and the engine; loads the first scene.
    explicit App(AppDef def);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Runs the quit path if Run did not, then closes everything.
    ~App();

    /// False when start-up failed (unusable data folder, unknown scene, bad script); ErrorText says why.
    bool Ok() const { return error_.empty(); }
    /// Why start-up failed.
    const std::string& ErrorText() const { return error_; }

    /// Runs frames until quit, each one StepFrame and, windowed, the wait until the next
    /// one is due; returns the process exit code (1 when an output the run was asked for
    /// could not be written).
    int Run();
    /// An output of the run (a picture, a file the player asked for) could not be written and
    /// its writer has logged why: the run still ends normally, with exit code 1.
    void ReportOutputFailed() { outputFailed_ = true; }
    /// True once an output of the run could not be written (Run's exit code 1).
    bool OutputFailed() const { return outputFailed_; }

    /// Runs one frame (see RunFrame for the order) without waiting for the next one's
    /// moment, and says whether the run goes on: false once the app is quitting or has run
    /// AppDef::frames frames. A platform that owns the loop (a browser's animation-frame
    /// callback) calls this once per callback and Shutdown when it says false.
    bool StepFrame();

    /// Runs one frame, in this order:
    ///  1. time        — clocks advance (real time windowed, a fixed 1/45 s headless)
    ///  2. input       — platform events and scripted pointer events reach the services
    ///  3. physics     — automatic physics steps, when switched on
    ///  4. start       — Start of behaviours that have not started
    ///  5. update      — Update of every active behaviour
    ///  6. sequences   — delayed calls and step sequences that are due
    ///  6b. animation  — tweens, animators and particles advance (AnimationSystem)
    ///  7. late update — LateUpdate of every active behaviour
    ///  8. draw        — the services draw the frame
    ///  9. audio       — the services mix and play
    /// 10. end of frame — destroys, end-of-frame waits, preference commit, scene switch
    /// and then, windowed, waits until the next frame is due (tests run frames with it).
    void RunFrame();

    /// The engine.
    Engine& GetEngine() { return *engine_; }
    /// The platform (window and events).
    Platform& GetPlatform() { return *platform_; }
    /// The preference store.
    PrefsStore& Prefs() { return *prefs_; }
    /// The pointer router of widgets and colliders.
    UIRouter& GetUIRouter() { return *uiRouter_; }
    /// The sound service (silent headless).
    AudioSystem& Audio() { return *audio_; }
    /// The renderer.
    RenderSystem& Render() { return *render_; }
    /// The localisation of this app (current while the app lives).
    LanguageTable& Languages() { return *languages_; }
    /// The 2D physics world.
    PhysicsWorld& Physics() { return *physics_; }
    /// The contributors to the exit report.
    Report& GetReport() { return report_; }
    /// Frames run so far.
    int FramesRun() const { return framesRun_; }
    /// How long the frames so far took to compute (the report's "frameMs").
    const FrameTimes& GetFrameTimes() const { return frameTimes_; }
    /// The data folder in use (empty when none could be made).
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    /// Runs the quit path now: application quit, flush, report. Safe to call twice.
    void Shutdown();
    /// The running app, or nullptr.
    static App* Current();

private:
    void ApplyInput();
    void FlushAll();
    bool WriteReport(); // false when a report was asked for and could not be written
    void HoldFrameToItsMoment();
    void FrameWork();
    void WaitForNextFrame();

    AppDef def_;
    std::string error_;
    std::filesystem::path dataFolder_;
    // Before the store, so it is let go only after the store has closed.
    DataFolderLock folderLock_;
    // Declared first so it goes last: scenes and services may still measure text while they close.
    std::unique_ptr<FontLibrary> fonts_;
    // Scenes read resources from their first load to their last OnDestroy.
    std::unique_ptr<ResourceTextCache> resourceTexts_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Platform> platform_;
    // Before the engine: scenes built at the first load already read localised texts.
    std::unique_ptr<LanguageTable> languages_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PoolManager> pools_;
    // Services: made after the engine, in this order; removed in reverse (see ~App).
    std::unique_ptr<UIRouter> uiRouter_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::vector<ScriptedPointer> script_;
    size_t scriptPos_ = 0;
    std::unique_ptr<PointerRecorder> recorder_;
    Report report_;
    int framesRun_ = 0;
    FrameTimes frameTimes_{1000.0 / 60.0};
    double startSeconds_ = 0.0;
    double lastFrameSeconds_ = 0.0;
    double frameStart_ = 0.0;   // when the frame that ran last began
    double nextPresent_ = 0.0;  // when the next windowed frame is due on screen
    double heldSeconds_ = 0.0;  // this frame's wait for its moment
    bool held_ = false;         // this frame waited at its present
    bool shutDown_ = false;
    bool outputFailed_ = false; // an output of the run could not be written
    App* previous_ = nullptr;
};

} // namespace engine
