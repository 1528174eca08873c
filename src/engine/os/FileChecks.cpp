#include "engine/os/FileChecks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Owns a descriptor for the length of one check or read.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string Reason() { return std::strerror(errno); }

// Opens without blocking (a FIFO with no writer would otherwise wait here) and checks the
// kind and size of what was opened, not of what the name pointed to a moment earlier.
std::string OpenInput(const std::filesystem::path& path, std::uintmax_t maxBytes, Descriptor& d, std::uintmax_t& size) {
    d.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d.fd < 0) return Reason();
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) return Reason();
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes) return "larger than " + std::to_string(maxBytes) + " bytes";
    return {};
}

} // namespace

std::string CheckInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    Descriptor d;
    std::uintmax_t size = 0;
    return OpenInput(path, maxBytes, d, size);
}

std::string ReadInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& out) {
    out.clear();
    Descriptor d;
    std::uintmax_t size = 0;
    if (std::string why = OpenInput(path, maxBytes, d, size); !why.empty()) return why;
    // A regular file never blocks; switching back keeps reads simple.
    ::fcntl(d.fd, F_SETFL, ::fcntl(d.fd, F_GETFL) & ~O_NONBLOCK);
    // One byte past the cap, so a file that grew since the size check is still refused.
    std::string bytes(static_cast<size_t>(maxBytes < size + 1 ? maxBytes + 1 : size + 1), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(d.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Reason();
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (got > maxBytes) return "larger than " + std::to_string(maxBytes) + " bytes";
        if (got == bytes.size()) bytes.resize(std::min<size_t>(bytes.size() * 2, static_cast<size_t>(maxBytes) + 1));
    }
    bytes.resize(got);
    out = std::move(bytes);
    return {};
}

std::string CheckOutputFile(const std::filesystem::path& path) {
    if (path.empty()) return "no file name";
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) return "it is a folder";
    // Append and no truncation: the check must not destroy a file the run has not replaced yet.
    Descriptor d;
    d.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (d.fd < 0) return Reason();
    if (!existed) ::unlink(path.c_str());
    return {};
}

std::string WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
    // Straight to the name, not through a temporary file: an output may be a device or a
    // pipe the player named, and the start-up check has already tried this very path.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Reason();
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string why = n < 0 ? Reason() : "nothing was written";
            ::close(fd);
            return why;
        }
        done += static_cast<size_t>(n);
    }
    // A network or quota file system may report a lost write only here.
    if (::close(fd) != 0) return Reason();
    return {};
}

} // namespace engine
