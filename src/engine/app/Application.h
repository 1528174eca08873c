#pragma once
/// What game code may ask of the running application.

#include <filesystem>
#include <string>

namespace engine {

/// Static facade over the running app.
class Application {
public:
    /// Asks the app to quit at the end of this frame (the quit path runs as on window close).
    static void Quit();
    /// True once a quit was asked for.
    static bool IsQuitting();
    /// The data folder (saves, log, photos); empty when there is none (see RunFacts).
    static const std::filesystem::path& PersistentDataPath();
    /// True for headless runs (no window, no audio device) (see RunFacts).
    static bool IsHeadless();
    /// The system language's English name ("English", "Chinese", ...), from the locale.
    static std::string SystemLanguage();

    /// Set by the app at start-up; records the facts in RunFacts for the layers below.
    static void Configure(const std::filesystem::path& dataPath, bool headless);
    /// Clears a quit request (a new app starts).
    static void ResetQuit();
};

} // namespace engine
