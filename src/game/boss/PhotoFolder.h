#pragma once
// The player's photos in the data folder: "image0.jpg", "image1.jpg", ... without gaps, the
// number being the photo's place in the gallery and the value kept as the chosen face.
// Only names that pass IsPhotoName count as photos; any other file is left alone.
//
// Renumbering is a series of renames, each of which the file system does at once, so a
// photo exists under one name or the other at every moment and kill -9 can only leave a
// gap. Photos move down in the order of their numbers: the i-th photo never moves onto a
// name that a later photo still holds (its number is at least i), so no move meets an
// occupied name whatever order the folder lists them in. The same pass run again at start
// closes a gap that a crash left.

#include <string>
#include <vector>

#include "engine/os/Files.h"

namespace game {

class PhotoFolder {
public:
    /// The photos of `files`' folder.
    explicit PhotoFolder(engine::Files files) : files_(std::move(files)) {}
    /// The photos of the application's data folder.
    static PhotoFolder Persistent() { return PhotoFolder(engine::Files::Persistent()); }

    /// The number in a photo name ("image12.jpg" → 12), or -1 for any other name.
    static int NumberOf(const std::string& name);
    /// "image" + n + ".jpg".
    static std::string NameOf(int number);

    /// The photo names in the folder, by number.
    std::vector<std::string> List() const;
    /// Number of photos (0 without a folder).
    int Count() const { return static_cast<int>(List().size()); }
    /// The name the next photo is stored under: one past the highest number, so a new
    /// photo never replaces one even before a gap has been closed.
    std::string NextFileName() const;
    /// Removes one photo; false (with a log line) when it is not a photo name or fails.
    bool Delete(const std::string& name) const;

    /// Renumbers from 0 without gaps, keeping the photos' order. `listing` is the folder's
    /// listing in whatever order the platform gave it (foreign names are skipped). Stops at
    /// the first failed move with "文件存储有错误"; photos moved before it keep their new
    /// numbers and the next pass finishes the job. Returns the number of moves made.
    int OrderFile(const std::vector<std::string>& listing) const;
    /// OrderFile over the folder's own listing.
    int OrderFile() const;
    /// Closes the gaps a crash in the middle of a deletion or a renumbering left; logs
    /// what it did. Run once at start, before anything counts the photos.
    int Repair() const;

    const engine::Files& Files() const { return files_; }

private:
    engine::Files files_;
};

} // namespace game
