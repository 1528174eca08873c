/*
 * Holds an exclusive flock through one open descriptor, where -1 means no claim. Claim opens the
 * lock file and keeps the descriptor only once the lock is granted; closing it, on destruction or
 * when another lock is moved in, gives the claim up. The file itself stays in the folder.
 */
#include "engine/os/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

// The source is left at -1, so its destructor cannot close the descriptor that moved here.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Result DataFolderLock::Claim(const std::filesystem::path& folder) {
    // A repeated claim succeeds at once, without looking at which folder is asked for.
    if (fd_ >= 0) return {};
    const std::filesystem::path file = folder / FILE_NAME;
    // Close-on-exec: a program the game starts must not keep the folder claimed after it.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result{.inUse = false, .error = "cannot lock the data folder '" + folder.string() + "': " + std::strerror(errno)};
    int rc = 0;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK)
            return Result{.inUse = true, .error = "the data folder '" + folder.string() + "' is in use by another running game"};
        return Result{.inUse = false, .error = "cannot lock the data folder '" + folder.string() + "': " + std::strerror(why)};
    }
    fd_ = fd;
    return {};
}

} // namespace engine
