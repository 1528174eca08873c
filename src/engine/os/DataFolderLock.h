#pragma once
/// The claim of one game on its data folder. Two games on one folder would each keep their
/// own copy of the saves and the last to write would undo the other's progress, so the
/// second is refused. The claim is an advisory lock (flock) on a lock file in the folder:
/// the kernel lets it go when the holder ends, even by kill -9.

#include <filesystem>
#include <string>

namespace engine {

/// Holds the folder's lock from a successful Claim until destroyed.
class DataFolderLock {
public:
    /// The lock file's name inside the data folder.
    static constexpr const char* FILE_NAME = "splitstone.lock";

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    /// Lets the folder go.
    ~DataFolderLock();

    /// How a claim went.
    struct Result {
        bool inUse = false; ///< another running game holds the folder
        std::string error;  ///< one line naming the folder and why; empty once held
    };
    /// Takes `folder` without waiting.
    Result Claim(const std::filesystem::path& folder);
    /// True while a claim is held.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
