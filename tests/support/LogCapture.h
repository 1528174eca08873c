#pragma once
// Collects every log line while in scope, so a test can count warnings and errors and
// print them when it fails. Lines may come from other threads (the prefs writer), hence
// the mutex. Given a level, it logs down to that level while it lives (debug lines are
// dropped by default) and puts the old level back after.

#include "engine/core/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

class LogCapture {
public:
    explicit LogCapture(std::optional<engine::ELogLevel> level = std::nullopt) : previous(engine::Log::Level()) {
        if (level) engine::Log::SetLevel(*level);
        engine::Log::SetListener([this](engine::ELogLevel level, std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() {
        engine::Log::SetListener({});
        engine::Log::SetLevel(previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at `level` that contain `part`.
    int Count(engine::ELogLevel level, std::string_view part = {}) const {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [l, text] : lines)
            if (l == level && text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Number of lines caught.
    size_t Size() const {
        std::lock_guard lock(mutex);
        return lines.size();
    }
    std::string Dump() const {
        std::lock_guard lock(mutex);
        std::string out;
        for (const auto& line : lines) out += "  " + line.second + "\n";
        return out;
    }

private:
    engine::ELogLevel previous;
    mutable std::mutex mutex;
    std::vector<std::pair<engine::ELogLevel, std::string>> lines;
};

} // namespace test
