#include "engine/os/DataFolder.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path ResolveDataFolder(const std::string& requested) {
    std::filesystem::path folder;
    if (!requested.empty()) {
        folder = requested;
    } else if (char* pref = SDL_GetPrefPath("", "splitstone")) {
        folder = pref;
        SDL_free(pref);
    } else {
        Log::Error("no per-user data folder: ", SDL_GetError());
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec && !std::filesystem::is_directory(folder)) {
        Log::Error("cannot create the data folder ", folder.string(), ": ", ec.message());
        return {};
    }
    return folder;
}

} // namespace engine
