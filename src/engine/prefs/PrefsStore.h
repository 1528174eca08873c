#pragma once
/// The persistent preference store: int, float and string values by key, kept in memory
/// for the game and written to <data folder>/prefs.db by a writer thread once per frame.

#include "engine/prefs/PrefsChange.h"
#include "engine/prefs/PrefsValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

class PrefsWriter;

/// How to open a preference store.
struct PrefsDef {
    /// The data folder that holds prefs.db; created when missing.
    std::filesystem::path folder;
    /// Keeps everything in memory and never touches the disk (tests, tools).
    bool inMemory = false;
    /// How long a write waits for another process that holds the file.
    int busyTimeoutMs = 5000;
    /// Log size in pages (4 KiB each) at which the writer thread checkpoints.
    int checkpointPages = 256;
};

/// Preference values by key. Gets and sets never touch the disk; CommitFrame hands the
/// frame's changes to the writer thread, Flush waits until they are on disk.
class PrefsStore {
public:
    /// Opens the store described by `def`. Never fails: a damaged file is moved aside and
    /// what can still be read from it goes into a fresh one; a write-protected file is read
    /// but not written; an unusable folder gives a store that lives in memory only.
    static std::unique_ptr<PrefsStore> Open(const PrefsDef& def);
    /// Flushes, then stops the writer thread.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// False when values will not outlive the process: in memory by choice or by fallback,
    /// a file that refuses writes, or a commit that failed and has not succeeded since.
    bool IsPersistent() const;

    /// The int at `key`, or `fallback` when missing or of another type (warned once per key and type).
    int GetInt(std::string_view key, int fallback = 0) const;
    /// The float at `key`, or `fallback` when missing or of another type (warned once per key and type).
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// The string at `key`, or `fallback` when missing or of another type (warned once per key and type).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Stores an int at `key`, replacing any value of any type.
    void SetInt(std::string_view key, int value);
    /// Stores a float at `key`, replacing any value; NaN and infinities are refused with a warning.
    void SetFloat(std::string_view key, float value);
    /// Stores a string at `key`, replacing any value of any type.
    void SetString(std::string_view key, std::string_view value);
    /// Whether `key` holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes `key` if present.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Hands this frame's changes to the writer thread without waiting; returns the
    /// generation that holds them (the previous one when nothing changed).
    std::uint64_t CommitFrame();
    /// The newest generation whose changes are committed to the file.
    std::uint64_t CommittedGeneration() const;
    /// Commits and waits for the disk; false if the file refused the changes (they are
    /// kept and tried again with the next commit).
    bool Flush();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    PrefsStore() = default;
    template <class T> T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PrefsValue value);

    mutable std::mutex mutex;
    std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>> values;
    PrefsChanges pending;
    std::uint64_t generation = 0;
    mutable std::set<std::pair<std::string, EPrefsType>> warned;
    std::unique_ptr<PrefsWriter> writer;
};

} // namespace engine
