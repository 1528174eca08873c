#include "engine/prefs/PrefsDatabase.h"

#include "engine/core/Log.h"
#include "engine/os/Clock.h"
#include "engine/prefs/PrefsColumn.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <string_view>
#include <thread>

namespace engine {
namespace {

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Stamp() {
    std::time_t t = std::chrono::system_clock::to_time_t(Clock::Now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    auto out = file;
    out += suffix;
    return out;
}

} // namespace

void PrefsDatabase::StatementDeleter::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

PrefsDatabase::OpenResult PrefsDatabase::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    OpenResult result;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a handle even when opening fails; owning it at once closes it on every path.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
    if (rc != SQLITE_OK || !raw) {
        result.message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        result.status = IsCorruption(rc) ? EPrefsOpenStatus::Corrupt : EPrefsOpenStatus::Failed;
        return result;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    // The file may have been replaced by anyone: its schema must not run our functions or
    // scribble on its own structure.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // SQLite quietly opens a write-protected (or immutable) file for reading only.
    const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;

    std::string mode = "wal", check, problem;
    bool ok = readOnly || (db->SwitchToWal(mode, busyTimeoutMs) && db->Exec("PRAGMA synchronous=NORMAL"));
    // The full check, not quick_check: only it sees a table and its key index disagree,
    // after which every save of that key lands in the wrong row. The file is small.
    ok = ok && db->QueryText("PRAGMA integrity_check(20)", check);
    if (ok && check != "ok") {
        result.status = EPrefsOpenStatus::Corrupt;
        result.message = "integrity_check: " + check;
        return result;
    }
    ok = ok && db->CheckSchema(problem, db->hasTable);
    if (ok && !problem.empty()) {
        result.status = EPrefsOpenStatus::Corrupt;
        result.message = problem;
        return result;
    }
    if (ok && readOnly) {
        result.status = EPrefsOpenStatus::ReadOnly;
        result.message = "the file is write-protected";
        result.db = std::move(db);
        return result;
    }
    // The writer thread checkpoints by itself, so a commit never pays for one.
    ok = ok && db->Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)") &&
         db->Exec("PRAGMA wal_autocheckpoint=0");
    if (ok) {
        db->hasTable = true;
        db->upsert = db->Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        db->remove = db->Prepare("DELETE FROM prefs WHERE key = ?1");
        db->removeAll = db->Prepare("DELETE FROM prefs");
        ok = db->upsert && db->remove && db->removeAll;
    }
    if (!ok) {
        result.status = IsCorruption(db->lastCode) ? EPrefsOpenStatus::Corrupt : EPrefsOpenStatus::Failed;
        result.message = db->lastError;
        return result;
    }
    if (mode != "wal") Log::Warning("prefs: ", file.string(), " stays in journal mode '", mode, "', not WAL");
    sqlite3_wal_hook(raw, &PrefsDatabase::OnWalCommit, db.get());
    result.status = EPrefsOpenStatus::Ok;
    result.db = std::move(db);
    return result;
}

bool PrefsDatabase::CheckSchema(std::string& problem, bool& table) {
    // Triggers would change what our own statements do; no file of ours has any.
    std::string triggers;
    if (!QueryText("SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'", triggers)) return false;
    if (triggers != "0") {
        problem = "it holds triggers";
        return true;
    }
    Statement kind = Prepare("SELECT type FROM sqlite_schema WHERE name = 'prefs'");
    if (!kind) return false;
    int rc = sqlite3_step(kind.get());
    if (rc == SQLITE_DONE) {
        table = false; // a fresh file; the table is made next
        return true;
    }
    if (rc != SQLITE_ROW) return Fail(rc);
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(kind.get(), 0));
    if (std::string_view(type ? type : "") != "table") {
        problem = std::string("'prefs' is a ") + (type ? type : "?") + ", not a table";
        return true;
    }
    // Exactly (key TEXT PRIMARY KEY, value): without the key's uniqueness an upsert adds a
    // row instead of replacing one, and nothing says which row a load keeps.
    Statement columns = Prepare("SELECT name, upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns) return false;
    std::string shape;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        for (int c = 0; c < 3; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), c));
            shape += text ? text : "";
            shape += c < 2 ? " " : ";";
        }
    }
    if (rc != SQLITE_DONE) return Fail(rc);
    if (shape != "key TEXT 1;value  0;") problem = "the 'prefs' table has the wrong shape (" + shape + ")";
    table = true;
    return true;
}

std::filesystem::path PrefsDatabase::MoveAside(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    auto aside = WithSuffix(file, ".corrupt-" + Stamp());
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = WithSuffix(file, ".corrupt-" + Stamp() + "-" + std::to_string(n));
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The log may hold committed pages that belong to the damaged file; keep them together.
    for (const char* side : {"-wal", "-shm"}) {
        auto from = WithSuffix(file, side);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(aside, side), ec);
        if (ec) Log::Warning("prefs: cannot move ", from.string(), " aside: ", ec.message());
    }
    return aside;
}

PrefsDatabase::~PrefsDatabase() {
    upsert.reset();
    remove.reset();
    removeAll.reset();
    if (db) sqlite3_close_v2(db);
}

bool PrefsDatabase::LoadAll(const std::function<void(std::string key, PrefsValue value)>& visit) {
    if (!hasTable) return true; // a write-protected file that never held a value
    Statement select = Prepare("SELECT key, value FROM prefs");
    if (!select) return false;
    for (;;) {
        int rc = sqlite3_step(select.get());
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return Fail(rc);
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        if (auto value = ReadPrefsColumn(select.get(), 1, key, true)) visit(std::move(key), std::move(*value));
    }
}

bool PrefsDatabase::Apply(const PrefsChanges& changes) {
    // IMMEDIATE takes the write lock up front, so another process makes us wait, not fail mid-way.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    for (const PrefsChange& change : changes) {
        sqlite3_stmt* stmt = nullptr;
        switch (change.kind) {
        case PrefsChange::EKind::Set:
            stmt = upsert.get();
            sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
            if (auto* i = std::get_if<int>(&change.value)) sqlite3_bind_int(stmt, 2, *i);
            else if (auto* f = std::get_if<float>(&change.value)) sqlite3_bind_double(stmt, 2, static_cast<double>(*f));
            else {
                const auto& s = std::get<std::string>(change.value);
                sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            break;
        case PrefsChange::EKind::Delete:
            stmt = remove.get();
            sqlite3_bind_text(stmt, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
            break;
        case PrefsChange::EKind::DeleteAll: stmt = removeAll.get(); break;
        }
        if (!Step(stmt)) {
            std::string why = lastError;
            Exec("ROLLBACK");
            lastError = why;
            return false;
        }
    }
    if (Exec("COMMIT")) return true;
    std::string why = lastError;
    Exec("ROLLBACK");
    lastError = why;
    return false;
}

bool PrefsDatabase::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means another process is checkpointing this very log, which does our work too.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) return Fail(rc);
    walPages = 0;
    return true;
}

bool PrefsDatabase::SwitchToWal(std::string& mode, int busyTimeoutMs) {
    // The switch needs the file to itself for a moment and, unlike other statements, does
    // not wait for it: a second process opening at the same time retries here.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs);
    while (!QueryText("PRAGMA journal_mode=WAL", mode)) {
        if ((lastCode & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool PrefsDatabase::Exec(const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || Fail(rc);
}

bool PrefsDatabase::QueryText(const char* sql, std::string& out) {
    Statement stmt = Prepare(sql);
    if (!stmt) return false;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return Fail(rc);
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    out = text ? text : "";
    return true;
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    return Statement(stmt);
}

bool PrefsDatabase::Step(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_DONE || Fail(rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool PrefsDatabase::Fail(int rc) {
    lastCode = rc;
    lastError = std::string(sqlite3_errmsg(db)) + " [sqlite code " + std::to_string(rc) + "]";
    return false;
}

int PrefsDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<PrefsDatabase*>(self)->walPages = pages;
    return SQLITE_OK;
}

} // namespace engine
