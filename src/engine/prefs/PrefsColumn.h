#pragma once
/// Reading one stored value out of a result row, shared by loading and salvaging.

#include "engine/prefs/PrefsValue.h"

#include <optional>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

/// The value in column `col` of the row `stmt` stands on, or none for what the store never
/// holds: a NULL or a blob, an integer outside the int range, a real that is not a finite
/// float (1e300 would read as infinity). With `warn`, each refusal logs a warning naming `key`.
std::optional<PrefsValue> ReadPrefsColumn(sqlite3_stmt* stmt, int col, std::string_view key, bool warn);

} // namespace engine
