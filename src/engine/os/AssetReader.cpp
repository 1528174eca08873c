/*
 * Turns an asset name into a path, a stream or the whole contents, each step built on the one
 * before: Read calls Open, Open calls Locate, and Locate tries the folders from Roots. Nothing is
 * cached, so the environment and the disk are consulted again on every call. Relative names must
 * pass IsSafeName before a folder is searched, while absolute names skip that test and the roots.
 * Failures come back as an empty path, a null stream or an error text.
 */
#include "engine/os/AssetReader.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

namespace engine {
namespace {
// Built by appending: GCC 12 warns falsely about "'" + std::string(...) at -O3.
std::string Quoted(std::string_view name) {
    std::string out = "'";
    out.append(name);
    out += '\'';
    return out;
}

bool IsFile(const std::filesystem::path& p) {
    // With the error-code form, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
} // namespace

std::filesystem::path AssetReader::AssetFolder() {
    // A variable that is set but empty counts as unset, so the built-in folder is used.
    if (const char* env = std::getenv("SPLITSTONE_ASSETS"); env && *env) return env;
    return SPLITSTONE_ASSET_DIR;
}

std::filesystem::path AssetReader::GeneratedFolder() {
    if (const char* env = std::getenv("SPLITSTONE_GENERATED"); env && *env) return env;
    return SPLITSTONE_GENERATED_DIR;
}

std::string AssetReader::RootsText() {
    std::string all;
    for (const auto& root : Roots()) {
        if (!all.empty()) all += ", ";
        all += root.string();
    }
    return all.empty() ? std::string("the package") : all;
}

std::vector<std::filesystem::path> AssetReader::Roots() {
#ifdef __ANDROID__
    return {};
#else
    std::vector<std::filesystem::path> roots;
    for (const auto& folder : {GeneratedFolder(), AssetFolder()}) {
        std::error_code ec;
        // A relative folder from the environment must not be searched again as a name.
        const auto absolute = std::filesystem::absolute(folder, ec);
        const auto root = ec ? folder : absolute;
        // When both folders resolve to the same path it is listed once, so it is neither searched
        // nor named twice.
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    return roots;
#endif
}

bool AssetReader::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 1024 || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    // Names are built from saved indices and language names: none may climb out.
    size_t start = 0;
    // Compares whole segments: "a/../b" gives "a", then ".." and is refused, while "a..b" is one
    // segment and passes. With "a/" the last start equals the size, which substr accepts as an
    // empty segment.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string AssetReader::Locate(std::string_view name) {
    const std::filesystem::path given{std::string(name)};
    // An absolute name never falls back to the roots: it is either a file itself or not found.
    if (!name.empty() && given.is_absolute()) return IsFile(given) ? given.string() : std::string();
    if (!IsSafeName(name)) return {};
    const auto roots = Roots();
    if (roots.empty()) {
        // Inside a package there is no folder to look at: whether it opens is the answer.
        SDL_RWops* probe = SDL_RWFromFile(std::string(name).c_str(), "rb");
        if (!probe) return {};
        SDL_RWclose(probe);
        return std::string(name);
    }
    // The first root that has the file wins, so a generated file hides an asset of the same name.
    for (const auto& root : roots)
        if (IsFile(root / given)) return (root / given).string();
    return {};
}

SDL_RWops* AssetReader::Open(std::string_view name, std::string* error) {
    const bool absolute = !name.empty() && std::filesystem::path(std::string(name)).is_absolute();
    // Tested here as well as in Locate, whose empty answer cannot tell a refused name from a
    // missing file.
    if (!absolute && !IsSafeName(name)) {
        if (error) *error = Quoted(name) + " is not an asset name";
        return nullptr;
    }
    const std::string where = Locate(name);
    if (where.empty()) {
        if (error) *error = Quoted(name) + " is not in " + (absolute ? std::string("its folder") : RootsText());
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(where.c_str(), "rb");
    if (!stream && error) *error = where + " cannot be opened: " + SDL_GetError();
    return stream;
}

AssetBytes AssetReader::Read(std::string_view name, size_t maxBytes) {
    AssetBytes out;
    out.where = Locate(name);
    // Error texts begin with this field, so it falls back to the name as asked when nothing was
    // found.
    if (out.where.empty()) out.where = std::string(name);
    SDL_RWops* stream = Open(name, &out.error);
    if (!stream) return out;
    const Sint64 size = SDL_RWsize(stream);
    // The sign is tested before the cast, because SDL reports an unknown size as a negative number
    // that would turn into a huge unsigned one.
    if (size > 0 && static_cast<Uint64>(size) > maxBytes) {
        out.error = out.where + " is larger than " + std::to_string(maxBytes) + " bytes";
        out.tooLarge = true;
        SDL_RWclose(stream);
        return out;
    }
    // Some streams cannot tell their size; read in pieces either way, one byte past the cap
    // at most, so a file that grows while it is read is still refused.
    if (size > 0) out.bytes.reserve(static_cast<size_t>(size));
    char chunk[64 * 1024];
    for (;;) {
        const size_t n = SDL_RWread(stream, chunk, 1, sizeof chunk);
        if (n == 0) break;
        out.bytes.append(chunk, n);
        // Exactly maxBytes is still accepted; only more is refused.
        if (out.bytes.size() > maxBytes) {
            out.error = out.where + " is larger than " + std::to_string(maxBytes) + " bytes";
            out.tooLarge = true;
            break;
        }
    }
    // SDL_RWread returns 0 at the end and on an error alike, so a total that differs from the
    // announced size is what reveals a broken read.
    if (out.error.empty() && size > 0 && out.bytes.size() != static_cast<size_t>(size))
        out.error = out.where + " cannot be read (" + std::to_string(out.bytes.size()) + " of " + std::to_string(size) +
                    " bytes)";
    SDL_RWclose(stream);
    // Partial contents are never handed out together with an error.
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

} // namespace engine
