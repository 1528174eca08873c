#pragma once
/// The engine log: every line goes to a file in the data folder, warnings and errors also
/// to stderr. Lines are UTF-8 (the game logs Chinese text).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

/// Severity of a log line; lines below the configured level are dropped.
enum class ELogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

/// Parses "debug", "info", "warning"/"warn", "error", "off"; returns false for anything else.
bool ParseLogLevel(std::string_view text, ELogLevel& out);

/// Static facade over the single engine log.
class Log {
public:
    /// Writes every line to `file` from now on (appending), rolling over at `maxBytes`.
    static void OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes = 4u << 20);
    /// Stops writing to the file (lines still reach stderr and listeners).
    static void CloseFile();
    /// Lines below this level are dropped everywhere.
    static void SetLevel(ELogLevel level);
    /// The current level.
    static ELogLevel Level();
    /// Whether warnings and errors are echoed to stderr (on by default).
    static void SetEchoToStderr(bool on);

    /// A callback that sees every line that passes the level; tests use it to count lines.
    using Listener = std::function<void(ELogLevel, std::string_view)>;
    /// Installs `listener` (replacing any earlier one); pass {} to remove it.
    static void SetListener(Listener listener);

    /// Number of warnings logged since start (or the last ResetCounts).
    static int WarningCount();
    /// Number of errors logged since start (or the last ResetCounts).
    static int ErrorCount();
    /// Sets both counters back to 0.
    static void ResetCounts();

    /// Writes one line at `level`.
    static void Write(ELogLevel level, std::string_view line);

    /// Concatenates the arguments with operator<< and logs them at Debug.
    template <class... A> static void Debug(const A&... a) { Emit(ELogLevel::Debug, a...); }
    /// Concatenates the arguments with operator<< and logs them at Info.
    template <class... A> static void Info(const A&... a) { Emit(ELogLevel::Info, a...); }
    /// Concatenates the arguments with operator<< and logs them at Warning.
    template <class... A> static void Warning(const A&... a) { Emit(ELogLevel::Warning, a...); }
    /// Concatenates the arguments with operator<< and logs them at Error.
    template <class... A> static void Error(const A&... a) { Emit(ELogLevel::Error, a...); }

private:
    template <class... A> static void Emit(ELogLevel level, const A&... a) {
        if (level < Level()) return;
        std::ostringstream s;
        (s << ... << a);
        Write(level, s.str());
    }
};

} // namespace engine
