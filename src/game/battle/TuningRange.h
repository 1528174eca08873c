#pragma once
// What a remote tuning value may be. Remote tuning is typed by a person: a target of 0 is a
// slip, and so is a multiplier of two billion, which pays millions of coins, queues a
// gigabyte of stones or wraps a boss's HP round to 1. A value outside its range is refused
// with one warning and the default used instead.

namespace game {

struct TuningRange {
    double lowest = 0.0;       // the smallest value taken
    double highest = 0.0;      // the largest value taken
    bool aboveLowest = false;  // the lowest itself is refused too (multipliers must be above 0)
    bool ascending = false;    // each entry at least the one before (interval bounds)

    /// True when `v` lies in the range.
    bool Holds(double v) const { return (aboveLowest ? v > lowest : v >= lowest) && v <= highest; }
};

} // namespace game
