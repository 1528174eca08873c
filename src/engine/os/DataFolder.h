#pragma once
/// The application's data folder (saves, log, photos).

#include <filesystem>
#include <string>

namespace engine {

/// The folder to use, or why there is none.
struct DataFolderResult {
    std::filesystem::path folder; ///< usable (exists, is a folder we may read and write); empty on failure
    std::string error;            ///< one line naming the folder and the reason; empty on success
};

/// The folder to use: `requested` when given, else SDL's per-user folder
/// (~/.local/share/splitstone/ on Linux). Creates it and checks that it can be read and
/// written. Never throws and logs nothing: the caller decides whether a failure is fatal.
DataFolderResult ResolveDataFolder(const std::string& requested);

} // namespace engine
