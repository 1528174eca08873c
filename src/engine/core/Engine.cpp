/*
 * Owns the scenes and carries their objects through start, update, end-of-frame freeing and scene
 * switches. Destroy marks and queues an object, and FreeDestroyed later runs its callbacks and
 * releases it, so it stays in memory while the frame's passes run. Behaviours sit in two
 * slot-indexed lists where removal leaves a hole that FreeDestroyed closes. The phases rely on
 * their order: clocks, starts, updates, late updates, end of frame, then a pending load. The free
 * functions and SceneManager forward to the engine held in g_current.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "engine/core/EngineTasks.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

// A delayed Destroy. `due` is on the scaled game clock, so the wait stands still while timeScale
// is 0.
struct Engine::TimedDestroy {
    Ref<GameObject> object;
    float due = 0.0f;
};

// previous_ takes the old g_current before the body replaces it, so engines nest and must be
// destroyed in reverse order of construction.
Engine::Engine(const EngineDef& def) : random_(def.seed), previous_(g_current) {
    g_current = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("", -1);
}

Engine::~Engine() {
    // The scenes go while g_current is still this engine, because OnDisable and OnDestroy may call
    // Engine::Current().
    TearDown(active_);
    TearDown(persistent_);
    tasks_.clear();
    invocations_.clear();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("engine used before it was started");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

void Engine::ReportUnheard(std::string_view operation, std::string_view receiver, std::string_view line) {
    // emplace reports false for a pair already in the set, which ends the call before the warning.
    if (!unheard_.emplace(std::string(operation), std::string(receiver)).second) return;
    Log::Warning(line);
}

// --- scenes ---------------------------------------------------------------------------

void Engine::SetBuildList(std::vector<SceneDef> scenes) { buildList_ = std::move(scenes); }

bool Engine::RequestLoad(std::string_view name) {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return RequestLoad(static_cast<int>(i));
    Log::Error("scene '", name, "' is not in the build list");
    return false;
}

bool Engine::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("scene index ", buildIndex, " is not in the build list");
        return false;
    }
    // A later request in the same frame replaces an earlier one.
    pendingLoad_ = buildIndex;
    return true;
}

void Engine::ApplyPendingLoad() {
    if (pendingLoad_ < 0) return;
    const int index = pendingLoad_;
    // Cleared before the teardown and build, so a load requested by an OnDestroy or by the build
    // function stays pending for the next call.
    pendingLoad_ = -1;
    // Systems are told while the old scene's objects still exist.
    for (auto* s : systems_) s->OnSceneUnload(*active_);
    TearDown(active_);
    const SceneDef& def = buildList_[static_cast<size_t>(index)];
    active_ = std::make_unique<Scene>(def.name, index);
    Log::Info("scene '", def.name, "' loading");
    active_->BeginBuild();
    if (def.build) def.build(*active_);
    active_->EndBuild();
}

void Engine::UnloadAllScenes() {
    for (auto* s : systems_) s->OnSceneUnload(*active_);
    TearDown(active_);
    TearDown(persistent_);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    active_ = std::make_unique<Scene>("", -1);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects ('", object.Name(), "')");
        return;
    }
    Scene& from = object.GetScene();
    if (&from == persistent_.get()) return;
    auto owned = from.DetachFromParent(object);
    if (!owned) return;
    Scene::MoveTree(*owned, *persistent_, false);
    // Taken before the move empties `owned`; the object itself keeps its address when its
    // unique_ptr moves.
    GameObject& moved = *owned;
    persistent_->roots_.push_back(std::move(owned));
    // Set up with the rest of the scene it came from, or now if that scene is live.
    if (from.building_) from.movedDuringBuild_.emplace_back(&moved);
    else moved.RefreshActive(true);
}

// Destroy only queues here, so the root and template lists don't change while they are walked. The
// scene must outlive FreeDestroyed, which detaches objects through GetScene(). Anything else
// already queued is freed in the same call.
void Engine::TearDown(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    for (auto& root : scene->roots_) Destroy(*root);
    for (auto& t : scene->templates_) Destroy(*t);
    FreeDestroyed();
    scene.reset();
}

// --- destroy ----------------------------------------------------------------------------

void Engine::Destroy(GameObject& object, float delay) {
    if (object.IsDestroying()) return;
    if (delay > 0.0f) {
        // The object is not marked yet: until the delay runs out it behaves normally, and an
        // immediate Destroy can still overtake this one.
        timedDestroys_.push_back({Ref<GameObject>(&object), time_.time + delay});
        return;
    }
    // The whole subtree is marked but just its top is queued, so a later Destroy of a child
    // returns early and the child is freed with its parent.
    auto mark = [](auto&& self, GameObject& o) -> void {
        o.destroying_ = true;
        for (auto& c : o.children_) self(self, *c);
    };
    mark(mark, object);
    destroyQueue_.push_back(Ref<GameObject>(&object));
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    // destroyed_ is set at the time of freeing, so two calls in one frame queue the component
    // twice; FreeDestroyed skips the second entry.
    componentDestroyQueue_.push_back(Ref<Component>(&component));
}

void Engine::FreeDestroyed() {
    // Components first, then whole objects; OnDestroy may queue more, so loop to a fixpoint.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The batch is moved to a local because OnDestroy may push to the queue, which would
        // invalidate this loop's iterators. New entries wait for the next round.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            c->NotifyActive(false);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            // The new revision makes a ChainWatch that recorded this object look again.
            ++c->owner_->structureRevision_;
            // Must come before the erase, which frees the component while the update lists still
            // hold raw pointers to it.
            if (c->IsBehaviour()) Unregister(static_cast<Behaviour&>(*c));
            auto& list = c->owner_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) { list.erase(it); break; }
        }

        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            // OnDisable everywhere first (an active tree goes inactive), then OnDestroy.
            o->RefreshActive(false);
            auto finish = [&](auto&& self, GameObject& g) -> void {
                // Indexed, with the size read again each time, because OnDestroy may add
                // components or children and reallocate the vectors.
                for (size_t i = 0; i < g.components_.size(); ++i) {
                    Component& c = *g.components_[i];
                    if (c.destroyed_) continue;
                    if (c.awoken_) c.OnDestroy();
                    c.destroyed_ = true;
                    if (c.IsBehaviour()) Unregister(static_cast<Behaviour&>(c));
                }
                for (size_t i = 0; i < g.children_.size(); ++i) self(self, *g.children_[i]);
            };
            finish(finish, *o);
            auto owned = o->GetScene().DetachFromParent(*o);
            owned.reset();
        }
    }
    updates_.Compact(&Behaviour::updateSlot_);
    lateUpdates_.Compact(&Behaviour::lateSlot_);
}

// --- behaviours -------------------------------------------------------------------------

void Engine::UpdateList::Add(Behaviour& b, int Behaviour::*slot) {
    if (b.*slot >= 0) return;
    b.*slot = static_cast<int>(items.size());
    items.push_back(&b);
}

void Engine::UpdateList::Remove(Behaviour& b, int Behaviour::*slot) {
    if (b.*slot < 0) return;
    // Blanked rather than erased, so a pass in progress keeps its position and the other
    // behaviours' slots stay correct.
    items[static_cast<size_t>(b.*slot)] = nullptr;
    b.*slot = -1;
    holes = true;
}

void Engine::UpdateList::Compact(int Behaviour::*slot) {
    if (!holes) return;
    std::erase(items, nullptr);
    // Renumbers the survivors: from [A, null, B], B moves from slot 2 to slot 1.
    for (size_t i = 0; i < items.size(); ++i) items[i]->*slot = static_cast<int>(i);
    holes = false;
}

void Engine::Register(Behaviour& b) {
    updates_.Add(b, &Behaviour::updateSlot_);
    lateUpdates_.Add(b, &Behaviour::lateSlot_);
}

void Engine::Unregister(Behaviour& b) {
    updates_.Remove(b, &Behaviour::updateSlot_);
    lateUpdates_.Remove(b, &Behaviour::lateSlot_);
}

void Engine::QueueStart(Behaviour& b) {
    if (!b.started_) pendingStart_.push_back(Ref<Behaviour>(&b));
}

// --- frame phases -------------------------------------------------------------------------

void Engine::AdvanceTime(float unscaledSeconds) {
    // Limits both clocks after a stall, and a negative step counts as 0. With maximumDeltaTime 0.1
    // and timeScale 0.5, a 2-second stall adds 0.1 to unscaledTime and 0.05 to time.
    const float dt = std::clamp(unscaledSeconds, 0.0f, time_.maximumDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::RunStarts() {
    // Index loop: a Start may create objects whose behaviours start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i].Get();
        if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that switches its own behaviour off and on cannot queue
        // it again.
        b->started_ = true;
        b->Start();
    }
    // Behaviours that are inactive or disabled stay queued and start in the first pass that finds
    // them active.
    std::erase_if(pendingStart_, [](const Ref<Behaviour>& r) {
        Behaviour* b = r.Get();
        return !b || b->started_ || b->destroyed_;
    });
}

// `enableNotified_` is true exactly between OnEnable and OnDisable, i.e. while the behaviour
// is enabled on an active object, so the pass never has to walk up to the object.
void Engine::RunUpdates() {
    const size_t n = updates_.items.size(); // behaviours added now wait for their Start
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = updates_.items[i];
        if (b && b->started_ && b->enableNotified_) b->Update();
    }
}

void Engine::RunLateUpdates() {
    // Add appends and Remove blanks, so the first n indices stay valid whatever LateUpdate
    // registers or removes.
    const size_t n = lateUpdates_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = lateUpdates_.items[i];
        if (b && b->started_ && b->enableNotified_) b->LateUpdate();
    }
}

void Engine::RunEndOfFrame() {
    for (size_t i = 0; i < timedDestroys_.size(); ++i) {
        // Destroy with a delay of 2 at time 10 is due at 12 and fires in the first frame whose
        // clock has reached 12.
        if (time_.time < timedDestroys_[i].due) continue;
        if (GameObject* o = timedDestroys_[i].object.Get()) Destroy(*o);
        // Emptying the handle lets the erase below drop this entry together with those whose
        // object was freed earlier.
        timedDestroys_[i].object.Reset();
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
    FreeDestroyed();
    // Runs after the freeing, so an object destroyed by a resumed sequence waits for the next
    // FreeDestroyed.
    ResumeEndOfFrameWaits();
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& fn) {
    auto visit = [&](auto&& self, GameObject& o) -> void {
        // An inactive object ends the descent, since nothing below it can be active in the
        // hierarchy.
        if (!o.IsActiveInHierarchy()) return;
        for (size_t i = 0; i < o.components_.size(); ++i)
            if (!o.components_[i]->destroyed_) fn(*o.components_[i]);
        for (size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
    };
    for (Scene* s : {persistent_.get(), active_.get()})
        for (size_t i = 0; i < s->roots_.size(); ++i) visit(visit, *s->roots_[i]);
}

// Free functions and facades.

void Destroy(GameObject& object, float delay) { Engine::Current().Destroy(object, delay); }
void Destroy(Component& component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }
// The copy goes to the active scene, even when the original lives in the persistent one.
GameObject& Instantiate(const GameObject& original, const InstantiateDef& def) {
    return Engine::Current().ActiveScene().Instantiate(original, def);
}

// The result is dropped: an unknown name is logged by RequestLoad and the current scene stays.
void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestLoad(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().RequestLoad(buildIndex); }
Scene& SceneManager::GetActiveScene() { return Engine::Current().ActiveScene(); }
int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Engine::Current().BuildList().size()); }

} // namespace engine
