#include "engine/app/App.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/os/DataFolder.h"
#include "engine/os/FileChecks.h"
#include "engine/os/Platform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/pool/PoolManager.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/res/ResourceTextCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/LanguageTable.h"
#include "engine/ui/UIRouter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"

namespace engine {
namespace {
App* g_app = nullptr;

// "3" → index 3, anything else is a name.
bool ParseIndex(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

App* App::Current() { return g_app; }

App::App(AppDef def) : def_(std::move(def)), previous_(g_app) {
    g_app = this;
    fonts_ = std::make_unique<FontLibrary>(); // opens nothing until text is first measured
    resourceTexts_ = std::make_unique<ResourceTextCache>();
    InstallQuitSignalHandlers(); // first: a stop request during start-up still quits cleanly
    Log::SetLevel(def_.logLevel);
    Application::ResetQuit();

    if (def_.useDataFolder) {
        DataFolderResult folder = ResolveDataFolder(def_.dataDir);
        // A folder the player named is a promise to save there: refusing to start beats
        // quietly losing the session. Without one the game still plays, in memory.
        if (!folder.error.empty() && !def_.dataDir.empty()) {
            error_ = folder.error;
            return;
        }
        if (!folder.error.empty())
            Log::Error(folder.error, "; preferences live in memory for this session and will not be saved");
        dataFolder_ = folder.folder;
    }
    if (!dataFolder_.empty()) {
        // Two games on one folder would each save over the other's progress: the second
        // one is refused before it reads or logs anything there.
        DataFolderLock::Result claim = folderLock_.Claim(dataFolder_);
        if (claim.inUse) {
            error_ = claim.error;
            return;
        }
        // A file system without locks still plays; only the guard against a second game is lost.
        if (!claim.error.empty()) Log::Warning(claim.error, "; playing on without the guard against a second game");
    }
    if (!dataFolder_.empty()) Log::OpenFile(dataFolder_ / "splitstone.log");
    Application::Configure(dataFolder_, def_.headless);

    prefs_ = PrefsStore::Open(PrefsDef{.folder = dataFolder_, .inMemory = dataFolder_.empty()});
    PlayerPrefs::Attach(prefs_.get());

    if (!def_.inputScript.empty()) {
        auto parsed = LoadPointerScript(def_.inputScript);
        if (!parsed.error.empty()) {
            error_ = def_.inputScript.string() + ": " + parsed.error;
            return;
        }
        script_ = std::move(parsed.events);
    }
    if (!def_.recordFile.empty()) recorder_ = std::make_unique<PointerRecorder>(def_.recordFile);

    platform_ = std::make_unique<Platform>(PlatformDef{.headless = def_.headless});
    if (!def_.headless && platform_->IsHeadless()) {
        error_ = "cannot open a window (is a display available?); --headless runs without one";
        return;
    }
    languages_ = std::make_unique<LanguageTable>();
    engine_ = std::make_unique<Engine>(EngineDef{.seed = def_.seed});
    pools_ = std::make_unique<PoolManager>();
    physics_ = std::make_unique<PhysicsWorld>();
    engine_->AddSystem(*physics_);
    uiRouter_ = std::make_unique<UIRouter>();
    engine_->AddSystem(*uiRouter_);
    // A press no widget takes goes to the collider under it.
    uiRouter_->SetColliderPicker([](Vec2 world) -> GameObject* {
        Collider2D* hit = Physics2D::OverlapPoint(world);
        return hit ? &hit->GetGameObject() : nullptr;
    });
    engine_->SetBuildList(def_.scenes);
    animation_ = std::make_unique<AnimationSystem>();
    engine_->AddSystem(*animation_);
    // Headless runs touch no device; sources still keep their play state by the clock.
    audio_ = std::make_unique<AudioSystem>(AudioDef{.device = !def_.headless});
    engine_->AddSystem(*audio_);
    // The renderer comes before the first size query: a window's pixel size is the
    // renderer's output size once there is one.
    SdlRenderBackend::SetWindowChoice(def_.renderer);
    render_ = std::make_unique<RenderSystem>(RenderDef{.window = platform_->Window()});
    engine_->AddSystem(*render_);
    if (auto* window = dynamic_cast<SdlRenderBackend*>(render_->Backend()); window && !def_.headless && def_.paceFrames)
        window->SetBeforePresent([this] { HoldFrameToItsMoment(); });
    {
        int w = 0, h = 0;
        platform_->PixelSize(w, h);
        engine_->GetInput().screenWidth = w;
        engine_->GetInput().screenHeight = h;
    }

    if (!def_.scenes.empty()) {
        int index = 0;
        bool known = true;
        if (!def_.scene.empty()) {
            if (ParseIndex(def_.scene, index)) known = index >= 0 && index < static_cast<int>(def_.scenes.size());
            else {
                known = false;
                for (size_t i = 0; i < def_.scenes.size(); ++i)
                    if (def_.scenes[i].name == def_.scene) { index = static_cast<int>(i); known = true; }
            }
        }
        if (!known) {
            error_ = "unknown scene '" + def_.scene + "'";
            return;
        }
        engine_->RequestLoad(index);
        engine_->ApplyPendingLoad();
    }
    startSeconds_ = lastFrameSeconds_ = platform_->Seconds();
}

App::~App() {
    if (Ok()) Shutdown();
    // Scenes go first, while every service is still there for their OnDestroy; then the
    // services in the reverse order of their creation; the store last.
    if (engine_) engine_->UnloadAllScenes();
    auto drop = [this](auto& service) {
        if (service && engine_) engine_->RemoveSystem(*service);
        service.reset();
    };
    drop(render_);
    drop(audio_);
    drop(animation_);
    drop(uiRouter_);
    drop(physics_);
    engine_.reset();
    pools_.reset();
    languages_.reset();
    // An app made while another one lives hands the store back to that one.
    PlayerPrefs::Attach(previous_ ? previous_->prefs_.get() : nullptr);
    prefs_.reset();
    platform_.reset();
    g_app = previous_;
}

int App::Run() {
    if (!Ok()) return 2;
    while (!Application::IsQuitting()) {
        const bool more = StepFrame();
        WaitForNextFrame();
        if (!more) break;
    }
    Shutdown();
    // A report or picture that was asked for and not written is a failed run, not a quiet 0.
    return outputFailed_ ? 1 : 0;
}

bool App::StepFrame() {
    if (!Ok() || shutDown_) return false;
    FrameWork();
    return !Application::IsQuitting() && !(def_.frames > 0 && framesRun_ >= def_.frames);
}

void App::RunFrame() {
    FrameWork();
    WaitForNextFrame();
}

void App::FrameWork() {
    Engine& e = *engine_;
    TimeState& time = e.GetTime();

    // 1. time
    const double now = platform_->Seconds();
    frameStart_ = now;
    heldSeconds_ = 0.0;
    held_ = false;
    const float real = def_.headless ? def_.headlessFrameTime : static_cast<float>(now - lastFrameSeconds_);
    lastFrameSeconds_ = now;
    e.AdvanceTime(real);

    // 2. input
    ApplyInput();

    // 3. physics (the services step only when automatic stepping is on)
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnPhysics(time.deltaTime);

    // 4.–7. behaviours, with the animation phase before the late updates
    e.RunStarts();
    e.RunUpdates();
    e.RunRoutines();
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnAnimate(time.deltaTime, time.unscaledDeltaTime);
    e.RunLateUpdates();

    // 8. draw, 9. audio
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnDraw();
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnAudio();

    // 10. end of frame
    e.RunEndOfFrame();
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnEndFrame();
    // The new scene reads the store's values in memory, where this frame's changes already
    // are; the writer commits them on its own thread, so a slow disk (an fdatasync, a
    // checkpoint) never holds the switch. A commit the writer has made survives a kill.
    prefs_->CommitFrame();
    if (e.HasPendingLoad()) e.ApplyPendingLoad();
    ++framesRun_;
    // The frame's own work, without the waits for its moment.
    frameTimes_.SetBudgetMs(1000.0 / (time.targetFrameRate > 0 ? time.targetFrameRate : 60));
    frameTimes_.Add((platform_->Seconds() - now - heldSeconds_) * 1000.0);
}

void App::WaitForNextFrame() {
    // Windowed runs pace themselves to the target frame rate, at the present when a frame
    // was shown (HoldFrameToItsMoment); headless runs go flat out, and so do runs whose
    // platform calls each frame when it is due.
    const int fps = engine_ ? engine_->GetTime().targetFrameRate : 0;
    if (!def_.headless && def_.paceFrames && !held_ && fps > 0) platform_->WaitUntil(frameStart_ + 1.0 / fps - 0.0005);
}

void App::HoldFrameToItsMoment() {
    // Waiting before the present rather than after the frame puts frames on the screen at
    // an even pace: a frame that costs 5 ms more than the last one is not shown 5 ms later.
    const int fps = engine_->GetTime().targetFrameRate;
    if (fps <= 0) return;
    held_ = true;
    const double frame = 1.0 / fps;
    const double start = platform_->Seconds();
    double due = nextPresent_;
    // More than a frame late (a level loading, a stall): a new schedule from now, rather
    // than a rush of frames to catch up.
    if (due <= 0.0 || start > due + frame) due = start;
    // A sleeper wakes a little late, so the last half millisecond is waited on the CPU
    // (more costs a busy machine more than it gains).
    constexpr double SPIN_SECONDS = 0.0005;
    if (due - start > SPIN_SECONDS) platform_->WaitUntil(due - SPIN_SECONDS);
    double t = platform_->Seconds();
    while (t < due) t = platform_->Seconds();
    nextPresent_ = due + frame;
    heldSeconds_ = t - start;
}

void App::ApplyInput() {
    Engine& e = *engine_;
    InputState& in = e.GetInput();
    in.pressedThisFrame = in.releasedThisFrame = false;

    PlatformEvents ev = platform_->Poll();
    if (ev.quit) Application::Quit();
    if (ev.resized) {
        int w = 0, h = 0;
        platform_->PixelSize(w, h);
        in.screenWidth = w;
        in.screenHeight = h;
    }
    if (ev.focusLost || ev.enteredBackground) FlushAll();
    if (ev.focusLost || ev.focusGained)
        e.ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(ev.focusGained); });
    if (ev.enteredBackground || ev.enteredForeground)
        e.ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(ev.enteredBackground); });

    // Scripted events of this frame join the live ones, mapped onto the current window.
    const ScreenMapping map = platform_->Mapping();
    const int frame = e.GetTime().frameCount;
    while (scriptPos_ < script_.size() && script_[scriptPos_].frame <= frame) {
        const ScriptedPointer& s = script_[scriptPos_++];
        if (s.frame < frame) continue;
        ev.pointer.push_back(PointerEvent{.phase = s.phase, .screen = map.ToWindow(s.design), .design = s.design});
    }
    // So do the ones posted since the last frame, in the order they were posted.
    for (const PointerEvent& p : std::exchange(in.posted, {}))
        ev.pointer.push_back(PointerEvent{.phase = p.phase, .screen = map.ToWindow(p.design), .design = p.design});

    for (const PointerEvent& p : ev.pointer) {
        in.screen = p.screen;
        in.design = p.design;
        if (p.phase == EPointerPhase::Down) { in.held = true; in.pressedThisFrame = true; }
        if (p.phase == EPointerPhase::Up) { in.held = false; in.releasedThisFrame = true; }
        if (recorder_) recorder_->Record(frame, p);
        for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnPointer(p);
    }
    for (const std::string& file : ev.droppedFiles)
        for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnFileDropped(file);
    for (auto* s : std::vector<EngineSystem*>(e.Systems())) s->OnInputEnd();
}

void App::FlushAll() {
    for (auto* s : std::vector<EngineSystem*>(engine_->Systems())) s->OnFlush();
    prefs_->Flush();
}

void App::Shutdown() {
    if (shutDown_ || !engine_) return;
    shutDown_ = true;
    // The picture shows the last frame's state, before quit handlers change anything.
    if (!def_.screenshot.empty() && render_ && !render_->SaveScreenshot(def_.screenshot)) outputFailed_ = true;
    engine_->ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
    FlushAll();
    if (recorder_ && !recorder_->Finish()) outputFailed_ = true;
    if (!WriteReport()) outputFailed_ = true;
    Log::Info("quit after ", framesRun_, " frames");
}

bool App::WriteReport() {
    if (def_.reportFile.empty()) return true;
    nlohmann::json r;
    r["frames"] = framesRun_;
    r["scene"] = engine_->ActiveScene().Name();
    r["seed"] = def_.seed;
    r["wallSeconds"] = platform_->Seconds() - startSeconds_;
    r["warnings"] = Log::WarningCount();
    r["errors"] = Log::ErrorCount();
    r["prefsPersistent"] = prefs_->IsPersistent();
    r["frameMs"] = frameTimes_.ToJson();
    // Windowed figures mean little without knowing what drew them.
    r["renderer"] = render_ && render_->Backend() ? render_->Backend()->Name() : "none";
    report_.Contribute(r);
    const std::string why = WriteOutputFile(def_.reportFile, r.dump(2) + "\n");
    if (!why.empty()) {
        Log::Error("cannot write the report ", def_.reportFile.string(), ": ", why);
        return false;
    }
    return true;
}

} // namespace engine
