// Child process for the two-process test: writes argv[3] frames of its own keys
// "<name>.<i>" = i, plus the shared key "shared", into the store at argv[1].
// Exits 0 only if every frame reached the disk without a logged error.

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: helper_prefs_writer <data folder> <name> <frames>\n");
        return 64;
    }
    const std::string name = argv[2];
    const int frames = std::stoi(argv[3]);
    engine::PrefsDef def;
    def.folder = argv[1];
    auto store = engine::PrefsStore::Open(def);
    if (!store->IsPersistent()) return 2;
    for (int i = 0; i < frames; ++i) {
        store->SetInt(name + "." + std::to_string(i), i);
        store->SetString("shared", name);
        store->CommitFrame();
    }
    store->SetString(name + ".done", "yes");
    if (!store->Flush()) return 3;
    store.reset();
    return engine::Log::ErrorCount() == 0 ? 0 : 4;
}
