#pragma once
/// Step sequences: C++20 coroutines run by the engine, one step per frame or after a wait.
///
///     Routine Blink() {
///         for (int i = 0; i < 6; ++i) {
///             renderer.SetVisible(i % 2 == 0);
///             co_await WaitForSeconds{0.25f};   // game seconds; frozen while timeScale is 0
///         }
///         co_await NextFrame{};                 // the next frame's step phase
///         co_await EndOfFrame{};                // this frame's end, after drawing
///         co_await OtherRoutine();              // runs the nested sequence to its end
///     }
///     StartCoroutine(Blink());

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// Identifies a running step sequence.
using RoutineId = std::uint64_t;

/// What a suspended sequence waits for.
struct RoutineWait {
    /// The kinds of wait.
    enum class EKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
    EKind kind = EKind::None;     ///< what to wait for
    float until = 0.0f;           ///< game or real time to reach
    int setFrame = 0;             ///< frame in which the wait began; never resumed in that frame
    std::function<bool()> predicate; ///< for Until
};

/// A step sequence; move-only; owns its coroutine frame until the engine takes it.
class Routine {
public:
    /// Coroutine plumbing.
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child; ///< a nested sequence started by co_await
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    /// Takes the frame of a new coroutine.
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the frame over (the scheduler owns it from then on).
    Handle Release() { return std::exchange(handle_, {}); }
    /// True when this holds a coroutine.
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// `co_await routine` inside another sequence runs it to its end first.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child; }
            void await_suspend(Handle parent) noexcept { parent.promise().child = child; }
            void await_resume() const noexcept {}
        };
        return Awaiter{Release()};
    }

private:
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

namespace detail {
void BeginWait(Routine::promise_type& p, RoutineWait::EKind kind, float seconds);
}

/// Resumes after `seconds` of game time (scaled; never while the time scale is 0).
struct WaitForSeconds {
    float seconds = 0.0f; ///< game seconds to wait
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise(), RoutineWait::EKind::GameSeconds, seconds); }
    void await_resume() const noexcept {}
};

/// Resumes after `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f; ///< real seconds to wait
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise(), RoutineWait::EKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame's step phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise(), RoutineWait::EKind::NextFrame, 0.0f); }
    void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::BeginWait(h.promise(), RoutineWait::EKind::EndOfFrame, 0.0f); }
    void await_resume() const noexcept {}
};

/// Resumes in the first step phase (from the next frame on) in which `predicate` is true.
struct WaitUntil {
    std::function<bool()> predicate; ///< checked once per frame
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::BeginWait(h.promise(), RoutineWait::EKind::Until, 0.0f);
        h.promise().wait.predicate = predicate;
    }
    void await_resume() const noexcept {}
};

} // namespace engine
