#include "engine/os/DataFolder.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace engine {
namespace {

DataFolderResult Refuse(const std::filesystem::path& folder, const std::string& why) {
    return DataFolderResult{.folder = {}, .error = "cannot use the data folder '" + folder.string() + "': " + why};
}

} // namespace

DataFolderResult ResolveDataFolder(const std::string& requested) {
    std::filesystem::path folder;
    if (!requested.empty()) {
        folder = requested;
    } else if (char* pref = SDL_GetPrefPath("", "splitstone")) {
        folder = pref;
        SDL_free(pref);
    } else {
        return DataFolderResult{.folder = {}, .error = std::string("no per-user data folder: ") + SDL_GetError()};
    }
    // Every check uses the error-code forms: a name too long, a loop of links or a parent we
    // may not enter must come back as a reason, not as an exception.
    std::error_code ec;
    // Once, here: photo addresses must be absolute, and a later change of the working folder
    // must not move the saves. The real path, so no ".." is left for the loader to refuse.
    if (!folder.is_absolute()) {
        std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
        if (ec) absolute = std::filesystem::absolute(folder, ec).lexically_normal();
        if (ec) return Refuse(folder, ec.message());
        folder = absolute;
    }
    const auto status = std::filesystem::status(folder, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return Refuse(folder, ec.message());
    if (!std::filesystem::exists(status)) {
        std::filesystem::create_directories(folder, ec);
        if (ec) return Refuse(folder, ec.message());
    } else if (!std::filesystem::is_directory(status)) {
        return Refuse(folder, "it is not a folder");
    }
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) return Refuse(folder, std::strerror(errno));
    return DataFolderResult{.folder = folder, .error = {}};
}

} // namespace engine
