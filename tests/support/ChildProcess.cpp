/*
 * Starts a program with posix_spawn, its output redirected to a file, and turns the way it ended
 * into one integer. The constructor does all the setup and leaves pid at -1 when the spawn fails,
 * which the other methods check before they touch the process. RunProcess builds on this: it waits
 * for the child, then reads the file back from a temporary folder.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string_view>

#include "support/TempFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace test {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& stdoutFile, bool withStderr,
                           const std::vector<std::string>& env) {
    // argv will point into these strings, so the list is completed before a pointer is taken; a
    // later push_back could move them.
    std::vector<std::string> storage;
    storage.push_back(program.string());
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so stderr shares that file offset and the two streams do not overwrite
    // each other.
    if (withStderr) posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> envStorage(env);
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // The name keeps its "=", so an added "PATH=/x" replaces "PATH=/bin" but not
        // "PATH_EXTRA=1".
        const auto name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const auto& added : env) replaced = replaced || added.starts_with(name);
        if (!replaced) envStorage.emplace_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : envStorage) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The stop signals as a terminal hands them over, even when this runner was started
    // under nohup or by a service that ignores some of them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int sig : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    // On failure posix_spawn may leave pid unspecified, so it is set back to -1 for Started().
    if (posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (!Started() || reaped) return;
    Kill();
    Wait();
}

void ChildProcess::Signal(int sig) {
    // Once the child is reaped, the system may give its pid to an unrelated process.
    if (Started() && !reaped) kill(pid, sig);
}

int ChildProcess::Wait() {
    if (!Started()) return -1;
    if (!reaped) {
        // A signal caught by this process can interrupt the wait, which is then taken up again.
        // The status is kept, so a second Wait() gives the same answer.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        reaped = true;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1;
}

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
    TempFolder dir;
    ProcessResult r;
    {
        ChildProcess child(program, args, dir / "output.txt", /*withStderr=*/true, env);
        r.exitCode = child.Wait();
    }
    std::ifstream in(dir / "output.txt");
    std::ostringstream text;
    text << in.rdbuf();
    r.output = text.str();
    return r;
}

} // namespace test
