#pragma once
// What a crash helper printed before it was killed: "start N" with the counter it found, then
// "committed N" for each counter whose commit had finished.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace test {

struct CrashReport {
    int start = -1;     ///< the counter the child started from; -1 before it said so
    int committed = -1; ///< the last counter whose commit had finished; -1 when none did
};

/// The report in the child's output `file` as it stands now.
inline CrashReport ReadCrashReport(const std::filesystem::path& file) {
    CrashReport report;
    std::ifstream in(file);
    std::string line;
    // A line cut short by the kill has no newline and is not counted.
    while (std::getline(in, line) && !in.eof()) {
        if (line.starts_with("start ")) report.start = std::stoi(line.substr(6));
        else if (line.starts_with("committed ")) report.committed = std::stoi(line.substr(10));
    }
    return report;
}

/// Waits up to five seconds for the child's "start" line, so that a kill lands after it on a
/// loaded or sanitised machine too.
inline void WaitForCrashReportStart(const std::filesystem::path& file) {
    for (int i = 0; i < 1000 && ReadCrashReport(file).start < 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace test
