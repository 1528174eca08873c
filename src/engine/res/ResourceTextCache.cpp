#include "engine/res/ResourceTextCache.h"

namespace engine {
namespace {
// The app owns the cache; this only says which one is current, like LanguageTable::Current.
ResourceTextCache* g_current = nullptr;
} // namespace

ResourceTextCache::ResourceTextCache() : previous_(g_current) { g_current = this; }

ResourceTextCache::~ResourceTextCache() { g_current = previous_; }

ResourceTextCache* ResourceTextCache::Current() { return g_current; }

const std::optional<std::string>* ResourceTextCache::Find(std::string_view name) const {
    auto it = texts_.find(std::string(name));
    return it == texts_.end() ? nullptr : &it->second;
}

void ResourceTextCache::Keep(std::string_view name, std::optional<std::string> text) {
    texts_.insert_or_assign(std::string(name), std::move(text));
}

} // namespace engine
