#pragma once
// Asks a prefs.db a question behind the store's back, through a connection of its own,
// to check what really reached the file.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace test {

// The first column of the first row as text; "<no row>" or "<error: ...>" otherwise.
inline std::string QueryText(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* raw = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out = std::string("<error: ") + sqlite3_errmsg(raw) + ">";
        sqlite3_close(raw);
        return out;
    }
    sqlite3_busy_timeout(raw, 5000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        out = std::string("<error: ") + sqlite3_errmsg(raw) + ">";
    } else if (int rc = sqlite3_step(stmt); rc == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    } else {
        out = rc == SQLITE_DONE ? "<no row>" : std::string("<error: ") + sqlite3_errmsg(raw) + ">";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return out;
}

// Runs `sql` (any number of statements) on `db`, creating the file if needed; "" or the error.
inline std::string ExecSql(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* raw = nullptr;
    std::string out;
    if (sqlite3_open(db.c_str(), &raw) == SQLITE_OK) {
        char* error = nullptr;
        if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) out = error ? error : "error";
        sqlite3_free(error);
    } else {
        out = sqlite3_errmsg(raw);
    }
    sqlite3_close(raw);
    return out;
}

} // namespace test
