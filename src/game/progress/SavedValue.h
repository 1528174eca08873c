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
#include "game/progress/SavedKeys.h"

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

/// The key's value loaded with its table default and clamped to its table range.
inline int ReadSaved(const saved::IntKey& key) { return ReadSavedInt(key.name, key.fallback, key.lo, key.hi); }

/// The key's value loaded with `fallback` (a default known only at load) and clamped to its
/// table range; a key without a range reads as stored.
inline float ReadSaved(const saved::FloatKey& key, float fallback) {
    if (!key.Clamped()) return engine::PlayerPrefs::GetFloat(key.name, fallback);
    return ReadSavedFloat(key.name, fallback, key.lo, key.hi);
}

/// The key's value loaded with its table default and clamped to its table range.
inline float ReadSaved(const saved::FloatKey& key) { return ReadSaved(key, key.fallback); }

} // namespace game
