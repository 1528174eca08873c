#pragma once
/// The application's data folder (saves, log, photos).

#include <filesystem>
#include <string>

namespace engine {

/// The folder to use: `requested` when given, else SDL's per-user folder
/// (~/.local/share/splitstone/ on Linux). Creates it; returns an empty path when that fails.
std::filesystem::path ResolveDataFolder(const std::string& requested);

} // namespace engine
