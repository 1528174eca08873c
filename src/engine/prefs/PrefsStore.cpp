/*
 * Answers reads from an in-memory map and queues changes in a pending list, so neither touches the
 * disk. Open fills the map before a writer thread exists, then gives that thread the connection
 * for good. CommitFrame passes the pending list on under a growing generation number, and Flush
 * waits until that number is committed. One mutex guards the map, the pending list and the
 * generation; a store without a writer answers in the same way but saves nothing.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/prefs/PrefsSalvage.h"
#include "engine/prefs/PrefsWriter.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr const char* kMemoryOnly = "preferences live in memory for this session and will not be saved";

template <class T> constexpr EPrefsType PrefsTypeOf() {
    if constexpr (std::is_same_v<T, int>) return EPrefsType::Int;
    else if constexpr (std::is_same_v<T, float>) return EPrefsType::Float;
    else return EPrefsType::String;
}

// Bitwise for floats, so that setting -0.0 over 0.0 is a change worth saving.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    // The type counts too: int 1 over float 1.0 is a change, although the numbers are equal. Past
    // this check the std::get below cannot throw.
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Moves the damaged file aside, opens a fresh one and copies into it whatever could still
// be read from the old one. Null (with the one error logged) when no fresh file can be made.
std::unique_ptr<PrefsDatabase> ReplaceDamaged(const PrefsDef& def, const std::string& damage) {
    const auto file = def.folder / "prefs.db";
    std::string error;
    const auto aside = PrefsDatabase::MoveAside(file, error);
    if (aside.empty()) {
        Log::Error("prefs: ", file.string(), " is damaged (", damage, ") and cannot be moved aside (", error, "); ",
                   kMemoryOnly);
        return nullptr;
    }
    // The rename has left the path free, so this creates a new file. ReadOnly counts as a failure
    // here, since the salvaged values have to be written.
    auto fresh = PrefsDatabase::Open(file, def.busyTimeoutMs);
    if (fresh.status != EPrefsOpenStatus::Ok) {
        Log::Error("prefs: ", file.string(), " is damaged (", damage, "), kept as ", aside.filename().string(),
                   ", and no fresh file can be made (", fresh.message, "); ", kMemoryOnly);
        return nullptr;
    }
    PrefsSalvage salvage = SalvagePrefs(aside);
    PrefsChanges changes;
    for (auto& [key, value] : salvage.values)
        changes.push_back(PrefsChange{PrefsChange::EKind::Set, std::move(key), std::move(value)});
    const std::size_t recovered = changes.size();
    if (!fresh.db->Apply(changes)) {
        Log::Error("prefs: ", file.string(), " is damaged (", damage, "); kept it as ", aside.filename().string(),
                   " but could not store the ", recovered, " values read back from it (", fresh.db->LastError(),
                   "); started with no preferences");
        // The fresh file is still returned, so the caller treats it as writable and later changes
        // are saved to it.
        return std::move(fresh.db);
    }
    Log::Error("prefs: ", file.string(), " is damaged (", damage, "); kept it as ", aside.filename().string(),
               " and recovered ", recovered, " values from it into a fresh store");
    if (salvage.keysDisagreeing > 0)
        Log::Warning("prefs: ", salvage.keysDisagreeing,
                     " values were stored under two keys, as the table and its index disagreed on the name");
    return std::move(fresh.db);
}

// The open file, or null for a store in memory. `writable` is false for a file that can be
// read but refuses writes: its values are loaded, nothing is saved.
std::unique_ptr<PrefsDatabase> OpenFile(const PrefsDef& def, bool& writable) {
    writable = false;
    std::error_code ec;
    if (!std::filesystem::is_directory(def.folder, ec)) {
        std::filesystem::create_directories(def.folder, ec);
        if (ec || !std::filesystem::is_directory(def.folder, ec)) {
            Log::Error("prefs: cannot create the data folder '", def.folder.string(), "' (",
                       ec ? ec.message() : "not a folder", "); ", kMemoryOnly);
            return nullptr;
        }
    }
    auto file = def.folder / "prefs.db";
    auto result = PrefsDatabase::Open(file, def.busyTimeoutMs);
    switch (result.status) {
    case EPrefsOpenStatus::Ok: writable = true; return std::move(result.db);
    case EPrefsOpenStatus::ReadOnly:
        Log::Error("prefs: ", file.string(), " cannot be written (", result.message, "); its values are loaded, but ",
                   kMemoryOnly);
        return std::move(result.db);
    case EPrefsOpenStatus::Corrupt: {
        auto db = ReplaceDamaged(def, result.message);
        writable = db != nullptr;
        return db;
    }
    case EPrefsOpenStatus::Failed: break;
    }
    Log::Error("prefs: cannot open ", file.string(), " (", result.message, "); ", kMemoryOnly);
    return nullptr;
}

} // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const PrefsDef& def) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    if (def.inMemory) return store;
    bool writable = false;
    auto db = OpenFile(def, writable);
    if (!db) return store;
    bool loaded = db->LoadAll([&](std::string key, PrefsValue value) {
        store->values.insert_or_assign(std::move(key), std::move(value));
    });
    if (!loaded) {
        Log::Error("prefs: cannot read ", (def.folder / "prefs.db").string(), " (", db->LastError(), "); ", kMemoryOnly);
        // Drops what was loaded before the failure, so the game sees an empty store and not part
        // of one. No writer is made, so nothing is saved over the file.
        store->values.clear();
        return store;
    }
    Log::Info("prefs: ", store->values.size(), " values from ", (def.folder / "prefs.db").string());
    // Comes after the load because the writer takes the connection and uses it on its own thread.
    // A read-only file gets no writer, and its connection closes on return.
    if (writable) store->writer = std::make_unique<PrefsWriter>(std::move(db), def.checkpointPages);
    return store;
}

PrefsStore::~PrefsStore() {
    // Pending changes must be handed over while the writer exists; the reset then joins its
    // thread, which tries once more to save what the flush could not.
    Flush();
    writer.reset();
}

template <class T> T PrefsStore::Get(std::string_view key, T fallback) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (auto* value = std::get_if<T>(&it->second)) return *value;
    constexpr EPrefsType wanted = PrefsTypeOf<T>();
    // Types are not converted: with int 3 stored, GetFloat gives its fallback. The set holds key
    // and wanted type together, so GetInt and GetFloat on one string value warn once each.
    if (warned.emplace(std::string(key), wanted).second)
        Log::Warning("prefs: '", key, "' holds a ", PrefsTypeName(TypeOf(it->second)), ", not a ",
                     PrefsTypeName(wanted), "; using the default");
    return fallback;
}

int PrefsStore::GetInt(std::string_view key, int fallback) const { return Get<int>(key, fallback); }
float PrefsStore::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key, std::string(fallback));
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void PrefsStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL and the load refuses infinities, so neither could read
    // back; one here is a bug upstream.
    if (!std::isfinite(value)) {
        Log::Warning("prefs: refusing ", std::isnan(value) ? "NaN" : "an infinity", " for '", key, "'; the old value stays");
        return;
    }
    Set(key, value);
}

// Map and pending list change under one lock, so changes are queued in the order the map took
// them. An equal value queues nothing, so setting it again every frame causes no write.
void PrefsStore::Set(std::string_view key, PrefsValue value) {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), value);
    } else {
        if (SameValue(it->second, value)) return;
        it->second = value;
    }
    pending.push_back(PrefsChange{PrefsChange::EKind::Set, std::string(key), std::move(value)});
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    if (auto it = values.find(key); it != values.end()) values.erase(it);
    pending.push_back(PrefsChange{PrefsChange::EKind::Delete, std::string(key), {}});
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
    // Changes still pending would be wiped by the DeleteAll anyway; sets made later are appended
    // after it and survive.
    pending.clear();
    pending.push_back(PrefsChange{PrefsChange::EKind::DeleteAll, {}, {}});
}

// With generation 4 and two pending sets this returns 5, and a second call with nothing new
// returns 5 again. Submitting under the lock keeps the writer's queue in generation order. The
// emptied vector that comes back becomes the next pending list, which reuses its storage.
std::uint64_t PrefsStore::CommitFrame() {
    std::lock_guard lock(mutex);
    if (pending.empty()) return generation;
    ++generation;
    if (writer) pending = writer->Submit(std::move(pending), generation);
    else pending.clear();
    return generation;
}

std::uint64_t PrefsStore::CommittedGeneration() const {
    if (writer) return writer->Committed();
    // Without a writer there is no disk to wait for, so the newest generation counts as committed
    // at once.
    std::lock_guard lock(mutex);
    return generation;
}

bool PrefsStore::IsPersistent() const { return writer && !writer->Failing(); }

bool PrefsStore::Flush() {
    // CommitFrame releases the mutex before the wait, so other threads can go on reading and
    // setting. With nothing pending it returns the current generation, so a flush still waits for
    // an earlier commit that has not got through, or has it retried.
    std::uint64_t flushed = CommitFrame();
    return !writer || writer->WaitFor(flushed);
}

} // namespace engine
