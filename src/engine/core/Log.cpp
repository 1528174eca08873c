/*
 * Filters each log line by level, stamps it with local time and passes it to a capped file, stderr
 * and an optional listener. Settings, counters and the open stream sit in one shared state, and
 * its mutex is held while a line is counted and written. The file is optional: until one is
 * opened, lines that pass the level still reach the other outputs. Rolling over happens inside a
 * write, right after the line that reaches the cap.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    ELogLevel level = ELogLevel::Info;
    bool echo = true;
    std::ofstream file;
    std::filesystem::path path;
    // 4u << 20 is 4,194,304 bytes, or 4 MiB.
    std::uintmax_t maxBytes = 4u << 20;
    std::uintmax_t written = 0;
    Log::Listener listener;
    int warnings = 0;
    int errors = 0;
};

// The one process-wide registry the engine keeps on purpose: a process has one stderr and
// one log file, lines come from code that runs before any app exists (command line, data
// folder) or after it ended, and a crash report wants every line of the run in one place.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(ELogLevel level) {
    switch (level) {
    case ELogLevel::Debug: return "debug";
    case ELogLevel::Info: return "info";
    case ELogLevel::Warning: return "warning";
    case ELogLevel::Error: return "error";
    case ELogLevel::Off: break;
    }
    return "off";
}

std::string Stamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    // The remainder keeps only the part below one second: a count of 1234567 ms gives 567, printed
    // as ".567".
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03d", buf, static_cast<int>(ms));
    return out;
}

// Keeps the log small on a phone: one previous file, the current one capped.
void RollOverIfNeeded(LogState& s) {
    // The size is tested after a write, so a file can exceed maxBytes by part of its last line;
    // lines are never split across files.
    if (!s.file.is_open() || s.written < s.maxBytes) return;
    s.file.close();
    std::error_code ec;
    auto old = s.path;
    // Appends to the path without a separator, so "game.log" becomes "game.log.1".
    old += ".1";
    std::filesystem::rename(s.path, old, ec);
    s.file.open(s.path, std::ios::out | std::ios::trunc | std::ios::binary);
    s.written = 0;
}

} // namespace

// Matches exact lower-case words; on false, `out` keeps its earlier value.
bool ParseLogLevel(std::string_view text, ELogLevel& out) {
    if (text == "debug") out = ELogLevel::Debug;
    else if (text == "info") out = ELogLevel::Info;
    else if (text == "warning" || text == "warn") out = ELogLevel::Warning;
    else if (text == "error") out = ELogLevel::Error;
    else if (text == "off") out = ELogLevel::Off;
    else return false;
    return true;
}

void Log::OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.path = file;
    s.maxBytes = maxBytes;
    std::error_code ec;
    // Appending keeps the old content, so its size counts towards the cap from the start.
    s.written = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    if (ec) s.written = 0;
    s.file.open(file, std::ios::out | std::ios::app | std::ios::binary);
    if (!s.file.is_open())
        std::cerr << "[error] cannot open log file " << file.string() << "\n";
}

void Log::CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void Log::SetLevel(ELogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.level = level;
}

ELogLevel Log::Level() { return State().level; }

void Log::SetEchoToStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

void Log::SetListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listener = std::move(listener);
}

int Log::WarningCount() { return State().warnings; }
int Log::ErrorCount() { return State().errors; }

void Log::ResetCounts() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.warnings = 0;
    s.errors = 0;
}

void Log::Write(ELogLevel level, std::string_view line) {
    auto& s = State();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        // With the level at Off every line stops here, before the counters, so dropped warnings
        // and errors are not counted.
        if (level < s.level || level == ELogLevel::Off) return;
        if (level == ELogLevel::Warning) ++s.warnings;
        if (level == ELogLevel::Error) ++s.errors;
        std::string text = Stamp() + " [" + LevelName(level) + "] ";
        text.append(line);
        text.push_back('\n');
        if (s.file.is_open()) {
            s.file << text;
            // Flushing each line hands it to the system at once, so it survives a crash of the
            // process.
            s.file.flush();
            s.written += text.size();
            RollOverIfNeeded(s);
        }
        if (s.echo && level >= ELogLevel::Warning) {
            std::cerr << "[" << LevelName(level) << "] " << line << "\n";
        }
        // Copied under the lock but called after its release: the mutex is not recursive, so a
        // listener that logs or replaces itself would otherwise deadlock.
        listener = s.listener;
    }
    if (listener) listener(level, line);
}

} // namespace engine
