#pragma once
/// The texts of resources one app has read, so that a scene reload that asks for them again
/// (the tuning defaults at every level) reads no file. The app owns one and makes it current
/// for its lifetime; Resources::LoadText consults the current one.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Resource name → its text, or none when it could not be read.
class ResourceTextCache {
public:
    /// Makes this the current cache.
    ResourceTextCache();
    ResourceTextCache(const ResourceTextCache&) = delete;
    ResourceTextCache& operator=(const ResourceTextCache&) = delete;
    /// Puts the cache that was current before back.
    ~ResourceTextCache();

    /// The current cache, or nullptr (no app: every load reads the file).
    static ResourceTextCache* Current();

    /// The entry of `name`, or nullptr when it has not been read yet.
    const std::optional<std::string>* Find(std::string_view name) const;
    /// Keeps what reading `name` gave (a text, or none).
    void Keep(std::string_view name, std::optional<std::string> text);

private:
    std::unordered_map<std::string, std::optional<std::string>> texts_;
    ResourceTextCache* previous_ = nullptr;
};

} // namespace engine
