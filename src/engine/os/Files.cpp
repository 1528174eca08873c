/*
 * Carries out file operations on one folder, with each file given by a bare name. Delete, Move,
 * Read, Write and PathOf send the name through Check, which validates it and joins it to the
 * folder before the disk is touched. Failures are built by Failure, which logs them and returns
 * them as a status instead of throwing. Write goes through a temporary name that the listing and
 * counting methods skip. The object holds nothing but the folder path, so each call looks at the
 * disk afresh.
 */
#include "engine/os/Files.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/os/RunFacts.h"

namespace engine {
namespace {

// A write in progress; never listed, so a crash mid-write leaves nothing the game sees.
constexpr std::string_view TEMP_PREFIX = ".~";
constexpr std::string_view TEMP_SUFFIX = ".part";

// The strict size test demands at least one byte between prefix and suffix: ".~a.part" is
// temporary, ".~.part" is not.
bool IsTempName(std::string_view n) {
    return n.size() > TEMP_PREFIX.size() + TEMP_SUFFIX.size() && n.substr(0, TEMP_PREFIX.size()) == TEMP_PREFIX &&
           n.substr(n.size() - TEMP_SUFFIX.size()) == TEMP_SUFFIX;
}

// Compares runs of digits by value, so the photos keep their numeric order.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = std::isdigit(static_cast<unsigned char>(a[i])), db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
            while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
            // With leading zeros stripped, the longer run is the larger number, so image2 sorts
            // before image10. Nothing is converted to an integer, so a very long run of digits
            // cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal values may differ in length, as 007 and 7 do, so each index moves past its own
            // run.
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one name is used up here, and the one with less left sorts first. The plain
    // comparison after it separates names that differ only in leading zeros, such as a01 and a1;
    // otherwise the sort would treat them as equal and leave their order open.
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;
}

// Logs and builds the result in one step, so callers need not log again. A bad name is logged as
// an error, the rest as warnings.
FileStatus Failure(EFileError e, std::string message) {
    if (e == EFileError::BadName) Log::Error(message);
    else Log::Warning(message);
    return FileStatus{.error = e, .message = std::move(message)};
}

// Regular file and not a link: a link could point anywhere.
bool IsPlainFile(const std::filesystem::path& p) {
    // On an error the type is not regular, so a path that cannot be examined counts as no file.
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::regular;
}

} // namespace

Files::Files(std::filesystem::path folder) : folder_(std::move(folder)) {}

Files Files::Persistent() { return Files(RunFacts::DataPath()); }

bool Files::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == ".") return false;
    // The explicit length 3 keeps the NUL in the set; a view built from the bare literal would
    // stop before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Refused anywhere in the name, so "a..b" fails as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    // Drive letters ("C:x") are absolute or drive-relative on Windows; refuse them everywhere.
    if (name.size() >= 2 && name[1] == ':') return false;
    return !std::filesystem::path(std::string(name)).is_absolute();
}

bool Files::Matches(std::string_view pattern, std::string_view name) {
    // Iterative wildcard match with one backtrack point: linear in practice, never exponential.
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // Remembers the star and where its run begins, at first with an empty run. On a later
            // mismatch the run grows by one byte and matching resumes after the star. For "a*c"
            // and "abcc" the run starts empty, grows to "b", then to "bc", and the last c matches.
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Fills in the path only on success, so callers must test the status before using it.
FileStatus Files::Check(std::string_view name, std::filesystem::path& path) const {
    if (!IsSafeName(name)) {
        // The refused name goes into a log line, so it is cut to 64 bytes and its NULs are
        // replaced.
        std::string shown(name.substr(0, 64));
        std::replace(shown.begin(), shown.end(), '\0', '?');
        return Failure(EFileError::BadName, "refused file name '" + shown + "': only a plain name inside the data folder is allowed");
    }
    if (folder_.empty()) return Failure(EFileError::NoFolder, "no data folder for file '" + std::string(name) + "'");
    path = folder_ / std::string(name);
    return {};
}

std::filesystem::path Files::PathOf(std::string_view name) const {
    std::filesystem::path p;
    return Check(name, p).Ok() ? p : std::filesystem::path{};
}

bool Files::FolderExists() const {
    std::error_code ec;
    return !folder_.empty() && std::filesystem::is_directory(folder_, ec);
}

std::vector<std::string> Files::List(std::string_view pattern) const {
    std::vector<std::string> out;
    if (!FolderExists()) return out;
    std::error_code ec;
    // An error while stepping ends the loop, and the names found so far are still returned.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!IsTempName(n) && IsPlainFile(it->path()) && Matches(pattern, n)) out.push_back(n);
    }
    std::sort(out.begin(), out.end(), NaturalLess);
    return out;
}

int Files::CountRecursive(std::string_view pattern) const {
    if (!FolderExists()) return 0;
    int count = 0;
    std::error_code ec;
    // Links are not followed, so a link to a parent folder cannot make this loop forever.
    for (std::filesystem::recursive_directory_iterator it(folder_, std::filesystem::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (!IsTempName(n) && IsPlainFile(it->path()) && Matches(pattern, n)) ++count;
    }
    return count;
}

bool Files::Exists(std::string_view name) const {
    // Tests the name directly because Check would log a refusal.
    if (!IsSafeName(name) || folder_.empty()) return false;
    return IsPlainFile(folder_ / std::string(name));
}

FileStatus Files::Delete(std::string_view name) const {
    std::filesystem::path p;
    if (FileStatus s = Check(name, p); !s.Ok()) return s;
    if (!IsPlainFile(p)) return Failure(EFileError::NotFound, "cannot delete '" + std::string(name) + "': no such file");
    std::error_code ec;
    if (!std::filesystem::remove(p, ec) || ec)
        return Failure(EFileError::Io, "cannot delete '" + std::string(name) + "': " + ec.message());
    return {};
}

FileStatus Files::Move(std::string_view from, std::string_view to) const {
    std::filesystem::path a, b;
    if (FileStatus s = Check(from, a); !s.Ok()) return s;
    if (FileStatus s = Check(to, b); !s.Ok()) return s;
    if (!IsPlainFile(a)) return Failure(EFileError::NotFound, "cannot move '" + std::string(from) + "': no such file");
    // Moving a file onto itself succeeds, but only after the source is known to exist. Without
    // this line the next test would report the target as taken.
    if (a == b) return {};
    std::error_code ec;
    // Has to come before the rename, which would replace an existing file on POSIX. Looking at the
    // link itself means that even a dangling link counts as an existing target.
    if (std::filesystem::exists(std::filesystem::symlink_status(b, ec)))
        return Failure(EFileError::AlreadyExists, "cannot move '" + std::string(from) + "' to '" + std::string(to) + "': the target exists");
    std::filesystem::rename(a, b, ec);
    if (ec) return Failure(EFileError::Io, "cannot move '" + std::string(from) + "' to '" + std::string(to) + "': " + ec.message());
    return {};
}

FileBytes Files::Read(std::string_view name, std::uintmax_t maxBytes) const {
    FileBytes out;
    std::filesystem::path p;
    if (out.status = Check(name, p); !out.status.Ok()) return out;
    if (!IsPlainFile(p)) {
        out.status = Failure(EFileError::NotFound, "cannot read '" + std::string(name) + "': no such file");
        return out;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    // The size is tested before the buffer is allocated, so maxBytes also bounds the memory used.
    if (ec || size > maxBytes) {
        out.status = Failure(ec ? EFileError::Io : EFileError::TooLarge,
                             "cannot read '" + std::string(name) + "': " + (ec ? ec.message() : "larger than " + std::to_string(maxBytes) + " bytes"));
        return out;
    }
    std::ifstream in(p, std::ios::binary);
    out.bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.bytes.data()), static_cast<std::streamsize>(size));
    // A file that shrank after the size check ends in a short read, which sets the fail state. The
    // buffer is cleared so that no partial contents are handed out.
    if (!in && size > 0) {
        out.bytes.clear();
        out.status = Failure(EFileError::Io, "cannot read '" + std::string(name) + "'");
    }
    return out;
}

FileStatus Files::Write(std::string_view name, std::span<const std::uint8_t> bytes) const {
    std::filesystem::path p;
    if (FileStatus s = Check(name, p); !s.Ok()) return s;
    std::error_code ec;
    // The error is not examined here: if the folder is still absent, the stream below fails to
    // open and that is reported.
    std::filesystem::create_directories(folder_, ec);
    // Shortened so the temporary name stays within the 255-byte limit of the file system.
    const std::filesystem::path temp = folder_ / (std::string(TEMP_PREFIX) + std::string(name.substr(0, 200)) + std::string(TEMP_SUFFIX));
    {
        // The enclosing block closes the file before it is renamed. The flush brings out buffered
        // write errors while the old file is still untouched.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return Failure(EFileError::Io, "cannot write '" + std::string(name) + "' in " + folder_.string());
        }
    }
    // The temporary file is in the same folder as the target, so the rename does not have to cross
    // file systems.
    std::filesystem::rename(temp, p, ec);
    if (ec) {
        // Copied first, because the removal overwrites ec.
        const std::string why = ec.message();
        std::filesystem::remove(temp, ec);
        return Failure(EFileError::Io, "cannot write '" + std::string(name) + "': " + why);
    }
    return {};
}

FileStatus Files::Write(std::string_view name, std::string_view text) const {
    return Write(name, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace engine
