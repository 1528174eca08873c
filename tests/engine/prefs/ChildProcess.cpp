/*
 * Spawns a helper with its stdout opened onto a file and collects its exit state, with `reaped`
 * keeping a second waitpid or a late SIGKILL away from a pid the system may have given to another
 * process.
 */
#include "engine/prefs/ChildProcess.h"

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& stdoutFile) {
    std::vector<std::string> storage;
    storage.push_back(program.string());
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers go into `storage`, so they are taken only once it has stopped growing.
    for (auto& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (!Started() || reaped) return;
    Kill();
    Wait();
}

void ChildProcess::Kill() {
    if (Started() && !reaped) kill(pid, SIGKILL);
}

int ChildProcess::Wait() {
    if (!Started()) return -1;
    if (!reaped) {
        // A signal can interrupt the wait, so EINTR retries; the status is kept for later calls.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        reaped = true;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1;
}

} // namespace test
