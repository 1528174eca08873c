#pragma once
// Collects every log line while in scope, so a test can count warnings and errors and
// print them when it fails. The writer thread logs too, hence the mutex.

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetListener([this](engine::ELogLevel level, std::string_view line) {
            std::lock_guard lock(mutex);
            lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() { engine::Log::SetListener({}); }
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
    std::string Dump() const {
        std::lock_guard lock(mutex);
        std::string out;
        for (const auto& line : lines) out += "  " + line.second + "\n";
        return out;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::pair<engine::ELogLevel, std::string>> lines;
};

} // namespace test
