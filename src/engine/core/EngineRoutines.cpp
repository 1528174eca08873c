// Step sequences and delayed calls of the engine.

#include <algorithm>
#include <exception>

#include "engine/core/EngineTasks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Runs coroutine step sequences and delayed calls by name, checking both against the engine's
// frame count and clocks. StartRoutine puts a coroutine in tasks_ and ResumeTask drives it to its
// next wait. BeginWait stores that wait in the promise, where RunRoutines and
// ResumeEndOfFrameWaits later test it through WaitReady. Stopping or cancelling sets a flag and
// erasing comes separately, because the request may come from inside the very sequence or call it
// ends.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("step sequence stopped by an exception: ", e.what());
    } catch (...) {
        Log::Error("step sequence stopped by an unknown exception");
    }
}

namespace detail {
// With game time at 10.0 and seconds at 1.5, until becomes 11.5. Zero or negative seconds still
// cost a frame, since WaitReady also wants a frame count above setFrame.
void BeginWait(Routine::promise_type& p, RoutineWait::EKind kind, float seconds) {
    const TimeState& t = Engine::Current().GetTime();
    p.wait = RoutineWait{};
    p.wait.kind = kind;
    p.wait.setFrame = t.frameCount;
    if (kind == RoutineWait::EKind::GameSeconds) p.wait.until = t.time + seconds;
    if (kind == RoutineWait::EKind::RealSeconds) p.wait.until = t.unscaledTime + seconds;
}
} // namespace detail

RoutineId Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine) return 0;
    auto task = std::make_unique<Task>();
    task->id = nextRoutineId_++;
    task->owner = &owner;
    task->ownerToken = owner.Token();
    task->stack.push_back(routine.Release());
    // Taken before the move empties task; the Task stays put on the heap when tasks_ grows.
    Task& t = *task;
    tasks_.push_back(std::move(task));
    ResumeTask(t);
    if (resumeDepth_ == 0) SweepRoutines();
    return t.stopped ? 0 : t.id;
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& t : tasks_)
        if (t->id == id) t->stopped = true;
    // Above depth 0 a coroutine is on the call stack, and erasing its task would destroy the frame
    // it runs in, so the flag waits for a later sweep.
    if (resumeDepth_ == 0) SweepRoutines();
}

void Engine::StopRoutines(const Behaviour& owner) {
    bool any = false;
    for (auto& t : tasks_)
        if (t->owner == &owner && !t->stopped) t->stopped = any = true;
    if (any && resumeDepth_ == 0) SweepRoutines();
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->stopped; }));
}

void Engine::SweepRoutines() {
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->stopped || !t->ownerToken->alive; });
}

// Resumes the innermost sequence until it waits, is stopped or nothing is left. If A awaits B, the
// stack goes from [A] to [A, B] and back to [A] when B ends, all in one call if B never waits.
void Engine::ResumeTask(Task& task) {
    while (!task.stack.empty() && !task.stopped) {
        if (!task.ownerToken->alive) { task.stopped = true; break; }
        Routine::Handle h = task.stack.back();
        ++resumeDepth_;
        h.resume();
        --resumeDepth_;
        if (task.stopped) break;
        // Emptying the promise's child keeps the parent's next resume from pushing the same handle
        // again.
        if (Routine::Handle child = std::exchange(h.promise().child, {})) {
            task.stack.push_back(child); // a nested sequence starts at once
            continue;
        }
        if (h.done()) {
            h.destroy();
            // The destroyed handle has to leave the stack, or ~Task would destroy it a second
            // time.
            task.stack.pop_back(); // the awaiting sequence goes on at once
            continue;
        }
        break; // waiting
    }
    if (task.stack.empty()) task.stopped = true;
}

bool Engine::WaitReady(const RoutineWait& w, bool endOfFrame) const {
    using K = RoutineWait::EKind;
    if (w.kind == K::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    // Sequences started during a RunRoutines pass are reached by the same loop; this holds them
    // until the next frame.
    if (time_.frameCount <= w.setFrame) return false;
    switch (w.kind) {
    case K::GameSeconds: return time_.time >= w.until;
    case K::RealSeconds: return time_.unscaledTime >= w.until;
    case K::Until: return !w.predicate || w.predicate();
    default: return true;
    }
}

void Engine::RunRoutines() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& t = *tasks_[i];
        if (t.stopped || t.stack.empty()) continue;
        if (!t.ownerToken->alive) { t.stopped = true; continue; }
        if (WaitReady(t.stack.back().promise().wait, false)) ResumeTask(t);
    }
    bool finished = false;
    for (size_t i = 0; i < invocations_.size(); ++i) {
        // The call may add invocations; ours stays put, so its name and arguments are read
        // in place.
        Invocation& inv = *invocations_[i];
        if (inv.cancelled) { finished = true; continue; }
        Component* target = inv.target.Get();
        if (!target || target->destroyed_) { inv.cancelled = finished = true; continue; }
        if (time_.frameCount <= inv.setFrame || time_.time < inv.due) continue;
        // Settled before the call, so the operation can cancel or reschedule itself. Adding to due
        // rather than to the current time keeps the rhythm: due 2.0 with repeat 0.5, run at 2.1,
        // is next due at 2.5. A late call catches up by one call per frame.
        if (inv.repeat > 0.0f) inv.due += inv.repeat;
        else inv.cancelled = finished = true;
        if (!target->ReceiveMessage(inv.operation, inv.args))
            ReportUnheard(inv.operation, target->GetGameObject().Name(),
                          "Invoke: '" + target->GetGameObject().Name() + "' has no operation '" + inv.operation + "'");
    }
    if (finished) std::erase_if(invocations_, [](const std::unique_ptr<Invocation>& inv) { return inv->cancelled; });
    SweepRoutines();
}

void Engine::ResumeEndOfFrameWaits() {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task& t = *tasks_[i];
        if (t.stopped || t.stack.empty()) continue;
        if (!t.ownerToken->alive) { t.stopped = true; continue; }
        if (WaitReady(t.stack.back().promise().wait, true)) ResumeTask(t);
    }
    SweepRoutines();
}

void Engine::ScheduleInvoke(Component& target, std::string_view operation, float delay, float repeat, MessageArgs args) {
    auto inv = std::make_unique<Invocation>();
    inv->target = Ref<Component>(&target);
    inv->operation = std::string(operation);
    inv->due = time_.time + std::max(0.0f, delay);
    inv->repeat = repeat;
    inv->setFrame = time_.frameCount;
    inv->args = std::move(args);
    invocations_.push_back(std::move(inv));
}

// An empty operation matches every call on the target. Entries are marked, not erased, since
// RunRoutines may be walking the list.
void Engine::CancelInvoke(const Component& target, std::string_view operation) {
    for (auto& inv : invocations_)
        if (inv->target.Get() == &target && (operation.empty() || inv->operation == operation)) inv->cancelled = true;
}

bool Engine::HasInvoke(const Component& target, std::string_view operation) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const std::unique_ptr<Invocation>& inv) {
        return !inv->cancelled && inv->target.Get() == &target && (operation.empty() || inv->operation == operation);
    });
}

} // namespace engine
