#pragma once
/// What the running app tells the layers below it: where its data folder is and whether it
/// runs headless. Files and image loads read these without reaching up into the app.

#include <filesystem>

namespace engine {

/// Facts about the current run, set by the app at start-up. Kept process-wide on purpose:
/// a process runs one app at a time, and file and image code is called from everywhere.
class RunFacts {
public:
    /// The data folder (saves, log, photos); empty when there is none.
    static const std::filesystem::path& DataPath();
    /// True for headless runs (no window, no audio device).
    static bool IsHeadless();
    /// Records both facts; the app calls it once it knows its data folder.
    static void Set(const std::filesystem::path& dataPath, bool headless);
};

} // namespace engine
