#include "engine/res/Resources.h"

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"

namespace engine {

std::filesystem::path Resources::AssetDir() { return AssetReader::AssetFolder(); }

std::filesystem::path Resources::GeneratedDir() { return AssetReader::GeneratedFolder(); }

std::filesystem::path Resources::Find(std::string_view name, std::initializer_list<std::string_view> extensions) {
    // Resource names come from our own code, but never let one climb out of its folder.
    if (!AssetReader::IsSafeName(name)) return {};
    for (std::string_view ext : extensions) {
        const std::string where = AssetReader::Locate(std::string(name) + std::string(ext));
        if (!where.empty()) return where;
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name, size_t maxBytes) {
    const auto path = Find(name, {".json", ".txt", ""});
    if (path.empty()) {
        Log::Error("resource '", name, "' not found in ", AssetDir().string());
        return std::nullopt;
    }
    AssetBytes text = AssetReader::Read(path.string(), maxBytes);
    if (!text.Ok()) {
        Log::Error("resource '", name, "' is unreadable or larger than ", maxBytes, " bytes: ", text.error);
        return std::nullopt;
    }
    return std::move(text.bytes);
}

} // namespace engine
