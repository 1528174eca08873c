#pragma once
/// One change to the stored preferences, queued by the frame and applied by the writer thread.

#include "engine/prefs/PrefsValue.h"

#include <string>
#include <vector>

namespace engine {

/// One change, applied to the file in the order the game made it.
struct PrefsChange {
    /// What the change does.
    enum class EKind { Set, Delete, DeleteAll };
    /// What the change does.
    EKind kind = EKind::Set;
    /// The key set or deleted (empty for DeleteAll).
    std::string key;
    /// The new value (only for Set).
    PrefsValue value;
};

/// The changes of one or more frames, oldest first.
using PrefsChanges = std::vector<PrefsChange>;

/// Drops every change that a later one makes moot (an earlier set of the same key, anything
/// before a DeleteAll), keeping the order of the rest; applying the result gives the same file.
void CoalesceChanges(PrefsChanges& changes);

} // namespace engine
