#pragma once
/// The preference calls game code makes: PlayerPrefs::GetInt("level", 1). They go to the
/// store the app attached, or to a private in-memory one so game code runs without set-up.

#include <string>
#include <string_view>

namespace engine {

class PrefsStore;

/// Static facade over the attached PrefsStore.
class PlayerPrefs {
public:
    /// Sends every call to `store` from now on; nullptr goes back to the private in-memory
    /// store. Detach before destroying the attached store.
    static void Attach(PrefsStore* store);
    /// The store calls go to now (never null).
    static PrefsStore& Store();

    /// The int at `key`, or `fallback`.
    static int GetInt(std::string_view key, int fallback = 0);
    /// The float at `key`, or `fallback`.
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// The string at `key`, or `fallback`.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Stores an int at `key`.
    static void SetInt(std::string_view key, int value);
    /// Stores a float at `key`.
    static void SetFloat(std::string_view key, float value);
    /// Stores a string at `key`.
    static void SetString(std::string_view key, std::string_view value);
    /// Whether `key` holds a value.
    static bool HasKey(std::string_view key);
    /// Removes `key`.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes everything to disk now and waits; false if the file refused it.
    static bool Save();
};

} // namespace engine
