#pragma once
/// The engine's source of "now" for wall-clock time (offline earnings, file stamps).
/// Tests replace it so that hours can pass in a microsecond.

#include <chrono>
#include <functional>

namespace engine {

/// Static facade over the wall clock, with an override that tests install.
class Clock {
public:
    /// A point in wall-clock time.
    using TimePoint = std::chrono::system_clock::time_point;
    /// A span of wall-clock time.
    using Duration = std::chrono::system_clock::duration;

    /// The current time: the override's answer (plus any advance) if one is set, else the system clock.
    static TimePoint Now();
    /// Answers Now() with `source` from now on; `source` must not call Clock itself.
    static void SetOverride(std::function<TimePoint()> source);
    /// Moves the override forward by `by`; with no override set, freezes time at the real now plus `by`.
    static void AdvanceOverride(Duration by);
    /// Returns Now() to the system clock.
    static void ClearOverride();
};

} // namespace engine
