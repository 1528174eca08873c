#pragma once
// Runs the game binary (or a helper program) as a child process for whole-program tests.

#include <string>
#include <vector>

namespace test {

/// What a finished child left behind.
struct ProcessResult {
    int exitCode = -1;   ///< exit status, or -1 when killed by a signal
    int signal = 0;      ///< the signal that ended it, 0 if it exited
    std::string output;  ///< stdout and stderr together
};

/// Runs `program` with `args` to completion.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

/// A started child whose output goes to a file; kill or wait for it.
struct ChildProcess {
    int pid = -1;
    /// Starts `program`; stdout and stderr go to `outputFile`.
    static ChildProcess Start(const std::string& program, const std::vector<std::string>& args,
                              const std::string& outputFile);
    /// Sends `sig` to the child.
    void Signal(int sig) const;
    /// Waits for the child to end.
    ProcessResult Wait() const;
};

/// A fresh empty folder under the system temp folder.
std::string MakeTempDir(const std::string& tag);

} // namespace test
