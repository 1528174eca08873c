#pragma once
/// Files of one folder, normally the data folder (photos, exports). Names handed in are bare
/// file names; anything that could reach outside the folder is refused with an error result
/// and a log line, so a name from the host or a player can never pick another path.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why a file operation failed.
enum class EFileError { None, BadName, NoFolder, NotFound, AlreadyExists, TooLarge, Io };

/// The outcome of a file operation.
struct FileStatus {
    EFileError error = EFileError::None; ///< None on success
    std::string message;                 ///< a one-line reason, empty on success
    /// True on success.
    bool Ok() const { return error == EFileError::None; }
};

/// The bytes of a file, or why there are none.
struct FileBytes {
    std::vector<std::uint8_t> bytes; ///< the contents on success
    FileStatus status;               ///< how the read went
};

/// File operations confined to one folder (not its subfolders, except for counting).
class Files {
public:
    /// The most bytes Read takes by default.
    static constexpr std::uintmax_t DEFAULT_MAX_READ = 16u << 20;

    /// Operations on `folder`; nothing is created until a write.
    explicit Files(std::filesystem::path folder);
    /// Operations on the application's data folder (RunFacts::DataPath).
    static Files Persistent();

    /// True when `name` is a plain file name: not empty, not "." or "..", at most 255 bytes,
    /// no '/', '\\', "..", NUL, and not absolute.
    static bool IsSafeName(std::string_view name);

    /// The folder.
    const std::filesystem::path& Folder() const { return folder_; }
    /// True when the folder exists.
    bool FolderExists() const;
    /// Names of the regular files directly in the folder that match `pattern` ('*' any run,
    /// '?' one byte), in natural order (image2 before image10); empty without a folder.
    std::vector<std::string> List(std::string_view pattern = "*") const;
    /// Number of regular files matching `pattern` in the folder and every subfolder.
    int CountRecursive(std::string_view pattern) const;
    /// True when `name` is a regular file in the folder (false, without a log line, for a bad name).
    bool Exists(std::string_view name) const;
    /// Removes the file `name`.
    FileStatus Delete(std::string_view name) const;
    /// Renames `from` to `to` in the folder; refuses to replace an existing `to`.
    FileStatus Move(std::string_view from, std::string_view to) const;
    /// Reads the file `name`, refusing files larger than `maxBytes`.
    FileBytes Read(std::string_view name, std::uintmax_t maxBytes = DEFAULT_MAX_READ) const;
    /// Writes `bytes` to `name` through a temporary file and a rename, so a reader sees the
    /// old file or the new one, never half of one. Creates the folder if needed.
    FileStatus Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    /// Writes text; see the byte form.
    FileStatus Write(std::string_view name, std::string_view text) const;
    /// The full path of `name`, or an empty path (with a log line) for a refused name.
    std::filesystem::path PathOf(std::string_view name) const;

    /// True when `name` matches the wildcard `pattern`.
    static bool Matches(std::string_view pattern, std::string_view name);

private:
    FileStatus Check(std::string_view name, std::filesystem::path& path) const;
    std::filesystem::path folder_;
};

} // namespace engine
