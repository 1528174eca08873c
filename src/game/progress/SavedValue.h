#pragma once
// Saved numbers read back within the range play can give them. A damaged or hand-edited
// save can hold any int or float; a fire rate of two billion would ask the bullet planner
// for gigabytes, a negative price would pay the player for an upgrade, and a damage past
// the int range makes every bullet's hit undefined. Such a value is clamped with one
// warning line, so the player keeps a usable game and the log says why.

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

/// The int at `key` (or `fallback`), clamped to [lo, hi].
inline int ReadSavedInt(std::string_view key, int fallback, int lo, int hi) {
    const int stored = engine::PlayerPrefs::GetInt(key, fallback);
    const int value = std::clamp(stored, lo, hi);
    if (value != stored) engine::Log::Warning("saved ", key, " = ", stored, " is out of range; using ", value);
    return value;
}

/// The float at `key` (or `fallback`), clamped to [lo, hi].
inline float ReadSavedFloat(std::string_view key, float fallback, float lo, float hi) {
    const float stored = engine::PlayerPrefs::GetFloat(key, fallback);
    const float value = std::clamp(stored, lo, hi);
    if (value != stored) engine::Log::Warning("saved ", key, " = ", stored, " is out of range; using ", value);
    return value;
}

/// Bounds of the saved upgrade values: the lowest a new player has, the highest far past
/// anything paid or watched for.
inline constexpr int MAX_SAVED_FIRE_RATE = 100000;
inline constexpr float MIN_SAVED_FACTOR = 0.1f;
inline constexpr float MAX_SAVED_FACTOR = 1.0e6f;
inline constexpr int MAX_SAVED_LEVEL = 1000000;
/// The hurt per second the battle scales stones by, at most (damage × rate or the level).
inline constexpr float MAX_HURT_PER_SECOND = 1.0e7f;

} // namespace game
