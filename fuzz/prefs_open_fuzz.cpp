// libFuzzer target: any bytes as prefs.db. Opening and loading (with the integrity check,
// the schema check and the salvage of a damaged file) must end in a usable store, never a
// crash or a hang; a store that says it is persistent must keep what is saved to it.
// Run: build-fuzz/fuzz/prefs_open_fuzz -max_len=65536 (seed it with a few real prefs.db files)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

// One folder for the whole run, removed when the fuzzer exits.
struct FuzzFolder {
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splitstone-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

const std::filesystem::path& Folder() {
    static const FuzzFolder folder;
    return folder.path;
}

void Empty(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
}

std::unique_ptr<engine::PrefsStore> Open() {
    engine::PrefsDef def;
    def.folder = Folder();
    def.busyTimeoutMs = 100;
    return engine::PrefsStore::Open(def);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        return true;
    }();
    (void)quiet;
    Empty(Folder());
    {
        std::ofstream out(Folder() / "prefs.db", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bool persistent = false;
    {
        auto store = Open();
        (void)store->GetInt(saved::PLAYER_COIN_NUMBER.name, 10);
        (void)store->GetFloat(saved::BULLET_DAMAGE.name, 1.0f);
        (void)store->GetString(saved::DIE_OR_WIN_DATA.name, "");
        store->SetInt("fuzz.check", 12345);
        persistent = store->Flush() && store->IsPersistent();
    }
    if (persistent && Open()->GetInt("fuzz.check", 0) != 12345) __builtin_trap();
    return 0;
}
