#pragma once
/// The one way the game's shipped files (art, texts, tuning defaults, fonts, sounds) are
/// read: through SDL's file abstraction, so the same call reads the desktop's asset
/// folders, the assets of an Android package and the preloaded files of a web build.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace engine {

/// The bytes of an asset, or why there are none.
struct AssetBytes {
    std::string bytes; ///< the contents on success
    std::string error; ///< a one-line reason, empty on success
    std::string where; ///< the file read (or looked for), for log lines
    bool tooLarge = false; ///< refused for its size
    /// True on success.
    bool Ok() const { return error.empty(); }
};

/// Static access to the shipped files, by relative name ("fonts/NotoSans-Regular.ttf").
class AssetReader {
public:
    /// The most bytes Read takes by default.
    static constexpr size_t DEFAULT_MAX_BYTES = 16u << 20;

    /// The asset folder: $SPLITSTONE_ASSETS, else the source tree's assets/ this build uses.
    static std::filesystem::path AssetFolder();
    /// The folder of generated assets (sounds, fonts): $SPLITSTONE_GENERATED, else the build's generated/.
    static std::filesystem::path GeneratedFolder();
    /// The folders searched, in order: generated, then assets. None on Android, where names
    /// are looked up in the package.
    static std::vector<std::filesystem::path> Roots();
    /// The roots as one line for log lines ("the package" on Android).
    static std::string RootsText();
    /// True when `name` is a relative path that stays inside the roots.
    static bool IsSafeName(std::string_view name);
    /// Where `name` is found (the full path; on Android the name inside the package), or
    /// empty when no root has it. An absolute path (a file named by the environment) stands
    /// for itself when it is a file.
    static std::string Locate(std::string_view name);
    /// True when Locate finds `name`.
    static bool Exists(std::string_view name) { return !Locate(name).empty(); }
    /// A stream over asset `name` (see Locate) that the caller closes (SDL_RWclose), or
    /// nullptr with `error` (when given) saying why.
    static SDL_RWops* Open(std::string_view name, std::string* error = nullptr);
    /// The whole of asset `name`, refused past `maxBytes`.
    static AssetBytes Read(std::string_view name, size_t maxBytes = DEFAULT_MAX_BYTES);
};

} // namespace engine
