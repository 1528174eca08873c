#pragma once
// A helper program started as a child process, its stdout sent to a file (which keeps
// what it wrote even when it is killed).

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& stdoutFile);
    // Kills and reaps a child still running, so no test leaves one behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    void Kill();
    // The exit code, or minus the signal that ended it.
    int Wait();

private:
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
};

} // namespace test
