#pragma once
/// Read-only resources shipped with the game: text files in assets/ and files the build
/// generates (sounds). Found by name, without extension, as the game names them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Static access to the resource folders.
class Resources {
public:
    /// The assets folder: $SPLITSTONE_ASSETS, else the source tree's assets/ this build uses.
    static std::filesystem::path AssetDir();
    /// The folder of generated resources: $SPLITSTONE_GENERATED, else the build's generated/.
    static std::filesystem::path GeneratedDir();
    /// The text of resource `name` ("defaults_setting" → assets/defaults_setting.json, or
    /// .txt, or the bare name); nullopt with a log line when absent or larger than `maxBytes`.
    static std::optional<std::string> LoadText(std::string_view name, size_t maxBytes = 4u << 20);
    /// The path of resource `name` under `folder` ("Sounds/") with one of `extensions`
    /// (".wav", ".ogg"), looked up in the generated and the assets folders; empty when absent.
    static std::filesystem::path Find(std::string_view name, std::initializer_list<std::string_view> extensions);
};

} // namespace engine
