/*
 * Turns one SQLite column into an int, float or string by the type of the stored value, refusing
 * what would not survive the conversion.
 */
#include "engine/prefs/PrefsColumn.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {

std::optional<PrefsValue> ReadPrefsColumn(sqlite3_stmt* stmt, int col, std::string_view key, bool warn) {
    // SQLite types values, not columns, so two rows of one query can take different cases.
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
        // Compared at 64 bits, before narrowing: 3000000000 is refused instead of wrapping to a
        // negative int.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
        if (warn) Log::Warning("prefs: '", key, "' holds ", v, ", too large for an int; ignored");
        return std::nullopt;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(stmt, col);
        const float f = static_cast<float>(v);
        // Tested after narrowing, since a finite double such as 1e39 exceeds the float range.
        if (std::isfinite(f)) return f;
        if (warn) Log::Warning("prefs: '", key, "' holds ", v, ", not a finite float; ignored");
        return std::nullopt;
    }
    case SQLITE_TEXT: {
        auto* s = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return std::string(s ? s : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
    }
    default:
        if (warn) Log::Warning("prefs: '", key, "' holds neither an int, a float nor a string; ignored");
        return std::nullopt;
    }
}

} // namespace engine
