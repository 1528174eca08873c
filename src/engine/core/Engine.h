#pragma once
/// The running engine: clocks, the generator, the scenes, step sequences, delayed calls,
/// the behaviours to update and the services that take part in the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

/// How to start the engine.
struct EngineDef {
    std::uint32_t seed = 1; ///< seed of the game's generator
};

/// One scene of the build list: a name and the code that fills it.
struct SceneDef {
    std::string name;                      ///< the scene's name
    std::function<void(Scene&)> build;     ///< creates its objects and templates
};

/// The one engine of the process (tests may make one after another). Construct it to make
/// it current; game code reaches it through the static facades (Time, Random, SceneManager,
/// GameObject::Find...). The frame order itself lives in the app loop (engine/app).
class Engine {
public:
    /// Makes this the current engine.
    explicit Engine(const EngineDef& def = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tears down every scene (OnDisable/OnDestroy run) and clears the current engine.
    ~Engine();

    /// The current engine; it is an error to call this with none.
    static Engine& Current();
    /// The current engine or nullptr.
    static Engine* TryCurrent();

    /// Clocks.
    TimeState& GetTime() { return time_; }
    /// Pointer and screen.
    InputState& GetInput() { return input_; }
    /// The game's generator.
    RandomGenerator& RandomGen() { return random_; }

    /// Registers a service; it must outlive its registration (see RemoveSystem).
    void AddSystem(EngineSystem& system);
    /// Unregisters a service.
    void RemoveSystem(EngineSystem& system);
    /// The registered services, in order.
    const std::vector<EngineSystem*>& Systems() const { return systems_; }

    // --- scenes ---------------------------------------------------------------------
    /// Sets the build list (index 0, 1, ... in order).
    void SetBuildList(std::vector<SceneDef> scenes);
    /// The build list.
    const std::vector<SceneDef>& BuildList() const { return buildList_; }
    /// Asks for a scene switch at the end of this frame; false if the name is unknown.
    bool RequestLoad(std::string_view name);
    /// Asks for a scene switch at the end of this frame; false if the index is unknown.
    bool RequestLoad(int buildIndex);
    /// Switches now (the app loop calls it at the end of the frame; tests may too).
    void ApplyPendingLoad();
    /// True when a load waits for the end of the frame.
    bool HasPendingLoad() const { return pendingLoad_ >= 0; }
    /// The active scene (an empty one before the first load).
    Scene& ActiveScene() { return *active_; }
    /// The scene of the objects that survive loads.
    Scene& PersistentScene() { return *persistent_; }
    /// Tears down every scene, survivors included (OnDisable/OnDestroy run), leaving empty ones.
    void UnloadAllScenes();
    /// Moves a root object into the surviving scene.
    void DontDestroyOnLoad(GameObject& object);

    // --- destroy ---------------------------------------------------------------------
    /// Frees `object` and its children at the end of the frame (or after `delay` game seconds).
    void Destroy(GameObject& object, float delay = 0.0f);
    /// Frees one component at the end of the frame.
    void Destroy(Component& component);

    // --- frame phases, called in order by the app loop ------------------------------
    /// Advances the clocks by `unscaledSeconds` of real time.
    void AdvanceTime(float unscaledSeconds);
    /// Runs Start on behaviours that have not started.
    void RunStarts();
    /// Runs Update on active behaviours.
    void RunUpdates();
    /// Resumes step sequences and runs delayed calls that are due.
    void RunRoutines();
    /// Runs LateUpdate on active behaviours.
    void RunLateUpdates();
    /// Frees destroyed objects, then resumes end-of-frame waits.
    void RunEndOfFrame();

    /// Calls `fn` on every component of every active object (both scenes), parent first.
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);

    // --- step sequences and delayed calls -------------------------------------------
    /// Starts a sequence owned by `owner` (runs at once up to its first wait).
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    /// Stops one sequence.
    void StopRoutine(RoutineId id);
    /// Stops every sequence owned by `owner`.
    void StopRoutines(const Behaviour& owner);
    /// Number of live sequences (all owners).
    size_t RoutineCount() const;
    /// Schedules a named operation of `target`.
    void ScheduleInvoke(Component& target, std::string_view operation, float delay, float repeat, MessageArgs args);
    /// Cancels named calls of `target` (all when `operation` is empty).
    void CancelInvoke(const Component& target, std::string_view operation);
    /// Whether `target` has a pending call of `operation` (any, when empty).
    bool HasInvoke(const Component& target, std::string_view operation) const;

    // --- operations by name that nothing took ----------------------------------------
    /// Warns that nothing on `receiver` took `operation` (`line` is the whole log line), the
    /// first time this engine sees that pair: a send repeated every frame says it once.
    void ReportUnheard(std::string_view operation, std::string_view receiver, std::string_view line);
    /// Number of distinct (operation, receiver) pairs reported so far.
    size_t UnheardCount() const { return unheard_.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Behaviour;
    struct Task;
    struct Invocation;
    struct TimedDestroy;

    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void QueueStart(Behaviour& b);
    void FreeDestroyed();
    void ResumeTask(Task& task);
    void ResumeEndOfFrameWaits();
    void SweepRoutines();
    bool WaitReady(const RoutineWait& w, bool endOfFrame) const;
    void TearDown(std::unique_ptr<Scene>& scene);

    TimeState time_;
    InputState input_;
    RandomGenerator random_;
    std::vector<EngineSystem*> systems_;
    std::vector<SceneDef> buildList_;
    int pendingLoad_ = -1;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    // Behaviours to call each frame; a slot goes empty on removal and the list is
    // compacted at the end of the frame, so removal during a pass is safe.
    struct UpdateList {
        std::vector<Behaviour*> items;
        bool holes = false;
        void Add(Behaviour& b, int Behaviour::*slot);
        void Remove(Behaviour& b, int Behaviour::*slot);
        void Compact(int Behaviour::*slot);
    };
    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<Task>> tasks_;
    // Each call stays where it is while calls are added and finished ones leave.
    std::vector<std::unique_ptr<Invocation>> invocations_;
    // (operation, receiver object name) pairs already warned about.
    std::set<std::pair<std::string, std::string>, std::less<>> unheard_;
    RoutineId nextRoutineId_ = 1;
    int resumeDepth_ = 0;
    Engine* previous_ = nullptr;
};

/// Static facade over the running engine's scenes.
class SceneManager {
public:
    /// Switches to the scene `name` at the end of the frame (logs an error if unknown).
    static void LoadScene(std::string_view name);
    /// Switches to the scene at `buildIndex` at the end of the frame.
    static void LoadScene(int buildIndex);
    /// The active scene.
    static Scene& GetActiveScene();
    /// Number of scenes in the build list.
    static int SceneCountInBuildSettings();
};

/// Frees `object` (and children) at the end of the frame, or after `delay` game seconds.
void Destroy(GameObject& object, float delay = 0.0f);
/// Frees one component at the end of the frame.
void Destroy(Component& component);
/// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject& object);
/// A copy of `original` in the active scene.
GameObject& Instantiate(const GameObject& original, const InstantiateDef& def = {});

} // namespace engine
