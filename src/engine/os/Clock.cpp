#include "engine/os/Clock.h"

#include <mutex>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<Clock::TimePoint()> source;
    Clock::Duration advance{};
};

// Process-wide on purpose: wall-clock time is a fact of the process, read by code that
// belongs to no app (file stamps, the store, host threads, hence the mutex); tests that
// freeze it want every reader to see the same frozen time.
ClockState& State() {
    static ClockState state;
    return state;
}

} // namespace

Clock::TimePoint Clock::Now() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.source) return std::chrono::system_clock::now();
    return s.source() + s.advance;
}

void Clock::SetOverride(std::function<TimePoint()> source) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.source = std::move(source);
    s.advance = {};
}

void Clock::AdvanceOverride(Duration by) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.source) {
        // Freezing makes "two hours later" exact, which is what a test of elapsed time wants.
        s.source = [frozen = std::chrono::system_clock::now()] { return frozen; };
        s.advance = {};
    }
    s.advance += by;
}

void Clock::ClearOverride() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.source = nullptr;
    s.advance = {};
}

} // namespace engine
