#pragma once
// Collects the log lines written while it lives, down to `level`; the previous level and
// listener (none) come back at scope exit.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace test {

class LogCapture {
public:
    explicit LogCapture(engine::ELogLevel level = engine::ELogLevel::Debug) : previous_(engine::Log::Level()) {
        engine::Log::SetLevel(level);
        engine::Log::SetListener([this](engine::ELogLevel l, std::string_view line) { lines.emplace_back(l, line); });
    }
    ~LogCapture() {
        engine::Log::SetListener({});
        engine::Log::SetLevel(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines at `level` contain `part`.
    int Count(engine::ELogLevel level, std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.first == level && l.second.find(part) != std::string::npos;
        }));
    }
    void Clear() { lines.clear(); }

    std::vector<std::pair<engine::ELogLevel, std::string>> lines;

private:
    engine::ELogLevel previous_;
};

} // namespace test
