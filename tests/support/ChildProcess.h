#pragma once
// A program started as a child process, its stdout (and, when asked, its stderr) sent to a
// file, which keeps what it wrote even when it is killed.

#include <filesystem>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/types.h>

namespace test {

class ChildProcess {
public:
    // `env` entries ("NAME=value") are added to this process's environment, replacing any
    // variable of the same name.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& stdoutFile, bool withStderr = false,
                 const std::vector<std::string>& env = {});
    // Kills and reaps a child still running, so no test leaves one behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid > 0; }
    void Kill() { Signal(SIGKILL); }
    // Sends `sig` to a child still running.
    void Signal(int sig);
    // The exit code, or minus the signal that ended it.
    int Wait();

private:
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
};

/// What a program that ran to its end left behind.
struct ProcessResult {
    int exitCode = -1;   ///< exit status, or minus the signal that ended it
    std::string output;  ///< stdout and stderr together
};

/// Runs `program` with `args` (and `env` added, as for ChildProcess) to completion, collecting its output.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {});

} // namespace test
