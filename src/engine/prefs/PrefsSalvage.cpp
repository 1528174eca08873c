#include "engine/prefs/PrefsSalvage.h"

#include "engine/prefs/PrefsColumn.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>

namespace engine {
namespace {

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return Stmt(stmt);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
}

// A row as found by any of the reads: the keys it was seen under and its value.
struct Row {
    std::set<std::string> keys;
    std::optional<PrefsValue> value;
};

// Steps until the end, an error (a damaged page) or the cap; keeps every row read before it.
template <class OnRow> void ReadRows(sqlite3_stmt* stmt, int maxRows, OnRow onRow) {
    if (!stmt) return;
    for (int n = 0; n < maxRows && sqlite3_step(stmt) == SQLITE_ROW; ++n) onRow(stmt);
}

PrefsSalvage ReadDamaged(const std::filesystem::path& file, int maxRows) {
    PrefsSalvage out;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return out;
    // The file is outside input now: nothing in its schema may run functions of ours.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    // Only a real table is read: a view of the same name could compute rows without end.
    Stmt kind = Prepare(raw, "SELECT type FROM sqlite_schema WHERE name = 'prefs'");
    if (!kind || sqlite3_step(kind.get()) != SQLITE_ROW || ColumnText(kind.get(), 0) != "table") return out;

    std::map<sqlite3_int64, Row> rows;
    auto fromTable = [&](sqlite3_stmt* s) {
        Row& row = rows[sqlite3_column_int64(s, 0)];
        const std::string key = ColumnText(s, 1);
        row.keys.insert(key);
        if (!row.value) row.value = ReadPrefsColumn(s, 2, key, false);
    };
    ReadRows(Prepare(raw, "SELECT rowid, key, value FROM prefs NOT INDEXED").get(), maxRows, fromTable);
    ReadRows(Prepare(raw, "SELECT rowid, key, value FROM prefs NOT INDEXED ORDER BY rowid DESC").get(), maxRows, fromTable);

    // The key index alone (covering, so the table is not consulted for the key), then the
    // value by row number; a table without the index simply skips this.
    Stmt byRow = Prepare(raw, "SELECT value FROM prefs WHERE rowid = ?1");
    ReadRows(Prepare(raw, "SELECT rowid, key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key").get(), maxRows,
             [&](sqlite3_stmt* s) {
                 const sqlite3_int64 rowid = sqlite3_column_int64(s, 0);
                 const std::string key = ColumnText(s, 1);
                 Row& row = rows[rowid];
                 row.keys.insert(key);
                 if (row.value || !byRow) return;
                 sqlite3_bind_int64(byRow.get(), 1, rowid);
                 if (sqlite3_step(byRow.get()) == SQLITE_ROW) row.value = ReadPrefsColumn(byRow.get(), 0, key, false);
                 sqlite3_reset(byRow.get());
             });

    // Rows in number order, so when a key appears twice the newer row (a higher number) wins.
    std::map<std::string, PrefsValue> byKey;
    for (auto& [rowid, row] : rows) {
        out.keysDisagreeing += row.keys.size() > 1;
        if (!row.value) continue;
        for (const std::string& key : row.keys) byKey.insert_or_assign(key, *row.value);
    }
    out.values.assign(std::make_move_iterator(byKey.begin()), std::make_move_iterator(byKey.end()));
    return out;
}

} // namespace

PrefsSalvage SalvagePrefs(const std::filesystem::path& file, int maxRows) {
    // Reading a file in WAL mode makes its side files; the ones that were not there before
    // go again, so the damaged file is kept exactly as it was found.
    std::vector<std::filesystem::path> made;
    std::error_code ec;
    for (const char* side : {"-wal", "-shm"}) {
        auto path = file;
        path += side;
        if (!std::filesystem::exists(path, ec)) made.push_back(path);
    }
    PrefsSalvage out = ReadDamaged(file, maxRows);
    for (const auto& path : made) std::filesystem::remove(path, ec);
    return out;
}

} // namespace engine
