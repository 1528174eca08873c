#include "engine/res/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/res/ResourceTextCache.h"

namespace engine {
namespace {
// What is kept is read up to this size (the callers' default) and checked against each call's limit.
constexpr std::uintmax_t MAX_CACHED_BYTES = 4u << 20;
} // namespace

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

namespace {

std::optional<std::string> ReadText(std::string_view name, size_t maxBytes) {
    const std::uintmax_t limit = std::max<std::uintmax_t>(maxBytes, MAX_CACHED_BYTES);
    const auto path = Resources::Find(name, {".json", ".txt", ""});
    if (path.empty()) {
        Log::Error("resource '", name, "' not found in ", Resources::AssetDir().string());
        return std::nullopt;
    }
    AssetBytes text = AssetReader::Read(path.string(), limit);
    if (!text.Ok()) {
        Log::Error("resource '", name, "' is unreadable or larger than ", limit, " bytes: ", text.error);
        return std::nullopt;
    }
    return std::move(text.bytes);
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view name, size_t maxBytes) {
    // Shipped resources do not change while the game runs: the app's cache keeps what was
    // read, so a scene reload reads no file.
    ResourceTextCache* cache = ResourceTextCache::Current();
    const std::optional<std::string>* kept = cache ? cache->Find(name) : nullptr;
    std::optional<std::string> read;
    if (!kept) {
        read = ReadText(name, maxBytes);
        if (cache) {
            cache->Keep(name, read);
            kept = cache->Find(name);
        } else {
            kept = &read;
        }
    }
    if (!kept->has_value()) return std::nullopt;
    if ((*kept)->size() > maxBytes) {
        Log::Error("resource '", name, "' is larger than ", maxBytes, " bytes");
        return std::nullopt;
    }
    return *kept;
}

} // namespace engine
