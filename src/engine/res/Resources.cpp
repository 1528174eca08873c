/*
 * Maps resource names to files and reads text resources whole. LoadText relies on Find, which asks
 * for both folders on each call, so a changed environment variable counts from the next lookup.
 */
#include "engine/res/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path Resources::AssetDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SPLITSTONE_ASSETS"); env && *env) return env;
    return SPLITSTONE_ASSET_DIR;
}

std::filesystem::path Resources::GeneratedDir() {
    if (const char* env = std::getenv("SPLITSTONE_GENERATED"); env && *env) return env;
    return SPLITSTONE_GENERATED_DIR;
}

std::filesystem::path Resources::Find(std::string_view name, std::initializer_list<std::string_view> extensions) {
    // Resource names come from our own code, but never let one climb out of its folder.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return {};
    // The folder outranks the extension: for LoadText, a generated a.txt wins over an a.json in
    // assets.
    for (const auto& dir : {GeneratedDir(), AssetDir()}) {
        for (std::string_view ext : extensions) {
            std::filesystem::path p = dir / (std::string(name) + std::string(ext));
            // With an error code, an unreadable path counts as no match instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name, size_t maxBytes) {
    const auto path = Find(name, {".json", ".txt", ""});
    if (path.empty()) {
        Log::Error("resource '", name, "' not found in ", AssetDir().string());
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly maxBytes still loads.
    if (ec || size > maxBytes) {
        Log::Error("resource '", name, "' is unreadable or larger than ", maxBytes, " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace engine
