#pragma once
// Small shared steps of the prefs tests: open a store in a folder, set or read a
// PrefsValue through the typed API, and compare values bit for bit.

#include "engine/prefs/PrefsStore.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace test {

inline std::unique_ptr<engine::PrefsStore> OpenStore(const std::filesystem::path& folder, int busyTimeoutMs = 5000) {
    engine::PrefsDef def;
    def.folder = folder;
    def.busyTimeoutMs = busyTimeoutMs;
    return engine::PrefsStore::Open(def);
}

inline void SetValue(engine::PrefsStore& store, const std::string& key, const engine::PrefsValue& value) {
    if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
}

// Reads `key` as the type of `like`, with `like` as the fallback.
inline engine::PrefsValue GetValue(const engine::PrefsStore& store, const std::string& key, const engine::PrefsValue& like) {
    if (auto* i = std::get_if<int>(&like)) return store.GetInt(key, *i);
    if (auto* f = std::get_if<float>(&like)) return store.GetFloat(key, *f);
    return store.GetString(key, std::get<std::string>(like));
}

// A fallback of the same type as `value` that no test stores, so a read that falls back shows.
inline engine::PrefsValue Sentinel(const engine::PrefsValue& value) {
    if (std::holds_alternative<int>(value)) return 0x5e171e1;
    if (std::holds_alternative<float>(value)) return std::numeric_limits<float>::quiet_NaN();
    return std::string("<missing>");
}

inline bool SameBits(const engine::PrefsValue& a, const engine::PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

inline std::string Describe(const engine::PrefsValue& value) {
    std::ostringstream s;
    s.precision(9);
    std::visit([&](const auto& v) { s << v; }, value);
    return std::string(engine::PrefsTypeName(engine::TypeOf(value))) + " " + s.str();
}

} // namespace test
