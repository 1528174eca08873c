#include "engine/prefs/PrefsChange.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace engine {

void CoalesceChanges(PrefsChanges& changes) {
    // Walk from the newest change back: the first one seen for a key is the one that counts.
    std::unordered_set<std::string_view> seen;
    seen.reserve(changes.size());
    auto kept = changes.end();
    for (auto it = changes.end(); it != changes.begin();) {
        --it;
        bool wipe = it->kind == PrefsChange::EKind::DeleteAll;
        if (!wipe && seen.contains(it->key)) continue;
        --kept;
        if (kept != it) *kept = std::move(*it);
        if (wipe) break;
        // Viewing the key at its final place: the slot it came from may be overwritten.
        seen.insert(kept->key);
    }
    changes.erase(changes.begin(), kept);
}

} // namespace engine
