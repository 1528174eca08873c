#pragma once
/// Reading what is still readable out of a damaged preference file, so that a player whose
/// save is damaged keeps every value that survived.

#include "engine/prefs/PrefsValue.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The values read back from a damaged file.
struct PrefsSalvage {
    std::vector<std::pair<std::string, PrefsValue>> values; ///< one per key
    /// Rows whose key reads differently through the table and through its key index; both
    /// keys are kept with the row's value, since either could be the damaged one.
    int keysDisagreeing = 0;
};

/// Opens `file` read-only and reads its `prefs` table three ways: in row order from the
/// front and from the back (so one bad page costs only the rows on it) and through the key
/// index (which still holds a key whose copy in the table was damaged). Never writes to
/// `file`; reads at most `maxRows` rows per way.
PrefsSalvage SalvagePrefs(const std::filesystem::path& file, int maxRows = 100000);

} // namespace engine
