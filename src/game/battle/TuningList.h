#pragma once
// Lookups into tuning lists that may be shorter than the level needs. Such a list was
// configured remotely by a person, so it answers with its last entry (one warning per list
// and owner), and an empty one with a neutral fallback, instead of reading past its end.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game {

/// Remembers which lists already warned, so a short list costs one warning, not one a frame.
class TuningWarnings {
public:
    /// True the first time `list` is named.
    bool First(const std::string& list) { return warned_.insert(list).second; }

private:
    std::set<std::string> warned_;
};

/// Entry `index` of `list`; past the end the last entry, and `fallback` when empty.
template <class T>
T TuningEntry(const std::vector<T>& list, int index, const char* listName, T fallback, TuningWarnings& warnings) {
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    if (warnings.First(listName)) {
        if (list.empty()) engine::Log::Warning("tuning list ", listName, " is empty; using ", fallback);
        else engine::Log::Warning("tuning list ", listName, " has ", list.size(), " entries, entry ", index,
                                  " was asked for; using its last entry");
    }
    if (list.empty()) return fallback;
    return index < 0 ? list.front() : list.back();
}

} // namespace game
