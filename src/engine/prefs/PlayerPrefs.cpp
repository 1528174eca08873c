/*
 * Forwards each preference call to whichever store is current at that moment. Store() reads the
 * attached pointer anew every time, so a switch takes effect from the next call.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsStore.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<PrefsStore*> attached{nullptr};

// Built on the first call that finds nothing attached, then kept until the program ends, so values
// set while detached are there again after a later detach.
PrefsStore& Detached() {
    static std::unique_ptr<PrefsStore> store = [] {
        PrefsDef def;
        def.inMemory = true;
        return PrefsStore::Open(def);
    }();
    return *store;
}

} // namespace

// Only the pointer changes hands: no values move between stores. Release here pairs with acquire
// in Store(), so a thread that sees the pointer also sees the store fully built.
void PlayerPrefs::Attach(PrefsStore* store) { attached.store(store, std::memory_order_release); }

PrefsStore& PlayerPrefs::Store() {
    PrefsStore* store = attached.load(std::memory_order_acquire);
    return store ? *store : Detached();
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float PlayerPrefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Flush(); }

} // namespace engine
