/*
 * Checks the engine's clock in its three states: following the system clock, answering from an
 * override, and standing still after an advance without one. The override is process-wide state,
 * so tests that set it hold a guard that clears it on exit. Real time is checked by bracketing a
 * reading between two system readings, as exact equality cannot be expected.
 */
#include "engine/os/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using engine::Clock;

namespace {

// Leaves the clock real for the next test even when an assertion fails midway.
struct ClockOverrideGuard {
    ~ClockOverrideGuard() { Clock::ClearOverride(); }
};

} // namespace

TEST(Clock, FollowsTheSystemClockWithoutOverride) {
    auto before = std::chrono::system_clock::now();
    auto now = Clock::Now();
    auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

TEST(Clock, OverrideAnswersAndAdvancesExactly) {
    ClockOverrideGuard guard;
    const Clock::TimePoint start{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
    Clock::SetOverride([start] { return start; });
    EXPECT_EQ(Clock::Now(), start);
    Clock::AdvanceOverride(2h);
    Clock::AdvanceOverride(30s);
    EXPECT_EQ(Clock::Now(), start + 2h + 30s);

    // A new override starts without the old advance.
    Clock::SetOverride([start] { return start - 1h; });
    // A leftover advance would show as 1h 0m 30s after `start` instead of one hour before it.
    EXPECT_EQ(Clock::Now(), start - 1h);

    Clock::ClearOverride();
    auto before = std::chrono::system_clock::now();
    auto now = Clock::Now();
    EXPECT_LE(before, now) << "a cleared clock should be the real one again";
    EXPECT_LE(now, std::chrono::system_clock::now());
}

TEST(Clock, AdvanceWithoutOverrideFreezesTimeAhead) {
    ClockOverrideGuard guard;
    auto before = std::chrono::system_clock::now();
    Clock::AdvanceOverride(3h);
    auto first = Clock::Now();
    // A lower bound, because the clock is read slightly later than `before`.
    EXPECT_GE(first, before + 3h);
    EXPECT_EQ(Clock::Now(), first) << "time should stand still until advanced again";
    Clock::AdvanceOverride(1s);
    EXPECT_EQ(Clock::Now(), first + 1s);
}
