#pragma once
/// The preference file on disk: one SQLite connection in WAL mode with its prepared
/// statements. After opening, only the writer thread touches it.

#include "engine/prefs/PrefsChange.h"
#include "engine/prefs/PrefsValue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// How opening the file went, which decides between writing, salvaging and using memory.
enum class EPrefsOpenStatus { Ok, ReadOnly, Corrupt, Failed };

/// One SQLite connection to prefs.db; closing it (destruction) checkpoints the log.
class PrefsDatabase {
public:
    /// The outcome of Open: the connection on success, else the status and SQLite's reason.
    struct OpenResult {
        /// The open connection (Ok, or ReadOnly for loading only), or null.
        std::unique_ptr<PrefsDatabase> db;
        /// Ok; ReadOnly (sound, but the file refuses writes); Corrupt (not a sound database,
        /// or not one of ours: wrong table shape, triggers); Failed (anything else).
        EPrefsOpenStatus status = EPrefsOpenStatus::Failed;
        /// SQLite's reason when not Ok.
        std::string message;
    };

    /// Opens or creates `file`, switches it to WAL and checks it in full (integrity_check and
    /// the shape of its table).
    static OpenResult Open(const std::filesystem::path& file, int busyTimeoutMs);
    /// Renames `file` and its -wal/-shm to <file>.corrupt-<stamp>; returns the new main path, or empty with `error` set.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

    /// Closes the connection (which checkpoints the log when it is the last one).
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    /// Calls `visit` for every stored value; rows of no usable type are logged and skipped.
    bool LoadAll(const std::function<void(std::string key, PrefsValue value)>& visit);
    /// Applies `changes` in one transaction; on failure nothing is applied and LastError() says why.
    bool Apply(const PrefsChanges& changes);
    /// Pages written to the log since it was last reset.
    int WalPages() const { return walPages; }
    /// Copies the log back into the file without waiting for other connections.
    bool Checkpoint();
    /// SQLite's message for the last failure.
    const std::string& LastError() const { return lastError; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db(db) {}
    bool SwitchToWal(std::string& mode, int busyTimeoutMs);
    bool Exec(const char* sql);
    bool QueryText(const char* sql, std::string& out);
    bool CheckSchema(std::string& problem, bool& hasTable);
    Statement Prepare(const char* sql);
    bool Step(sqlite3_stmt* stmt);
    bool Fail(int rc);
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    Statement removeAll;
    bool hasTable = true;
    int walPages = 0;
    int lastCode = 0;
    std::string lastError;
};

} // namespace engine
