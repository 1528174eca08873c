/*
 * Forks and executes a program with its output sent to a file, then waits and reports how it
 * ended. Start() returns a plain handle that does nothing when destroyed, so the caller must call
 * Wait() once to reap the child; RunProcess() does that and then reads the file back.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

// The pointers borrow from program and args, which must outlive the result.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

ProcessResult Collect(int pid) {
    ProcessResult r;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

} // namespace

ChildProcess ChildProcess::Start(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& outputFile) {
    // Built before fork(), as the child should not allocate between fork and exec when other
    // threads may exist.
    auto argv = Argv(program, args);
    ChildProcess child;
    child.pid = fork();
    if (child.pid == 0) {
        int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        execv(program.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    return child;
}

void ChildProcess::Signal(int sig) const {
    if (pid > 0) kill(pid, sig);
}

ProcessResult ChildProcess::Wait() const { return Collect(pid); }

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
    const std::string out = MakeTempDir("proc") + "/output.txt";
    ChildProcess child = ChildProcess::Start(program, args, out);
    ProcessResult r = child.Wait();
    std::ifstream in(out);
    std::ostringstream s;
    s << in.rdbuf();
    r.output = s.str();
    return r;
}

std::string MakeTempDir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("splitstone-" + tag + "-XXXXXX")).string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

} // namespace test
