/*
 * Works out photo order and names from a folder listing and renames files to close gaps. ByNumber
 * does the shared work: it drops foreign names, sorts by number and removes repeats. Listing,
 * naming, renumbering and repair all rely on that order.
 */
#include "game/boss/PhotoFolder.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/platform/PhotoName.h"

namespace game {

int PhotoFolder::NumberOf(const std::string& name) {
    if (!IsPhotoName(name)) return -1;
    int n = -1;
    // For "image12.jpg", 11 characters long, the range runs from offset 5 to 7 and holds "12". A
    // number too large for int leaves n at -1, so such a name is not treated as a photo.
    const char* first = name.data() + 5;             // after "image"
    const char* last = name.data() + name.size() - 4; // before ".jpg"
    std::from_chars(first, last, n);
    return n;
}

std::string PhotoFolder::NameOf(int number) { return "image" + std::to_string(number) + ".jpg"; }

namespace {

// The photo names of `listing`, by number: the order renumbering must keep.
std::vector<std::pair<int, std::string>> ByNumber(const std::vector<std::string>& listing) {
    std::vector<std::pair<int, std::string>> photos;
    for (const std::string& name : listing)
        if (const int n = PhotoFolder::NumberOf(name); n >= 0) photos.emplace_back(n, name);
    // Pairs compare by number first, so image2 comes before image10, which plain text order would
    // reverse. Sorting also puts repeats side by side, as unique needs.
    std::sort(photos.begin(), photos.end());
    photos.erase(std::unique(photos.begin(), photos.end()), photos.end());
    return photos;
}

} // namespace

std::vector<std::string> PhotoFolder::List() const {
    std::vector<std::string> out;
    for (auto& [n, name] : ByNumber(files_.List("*jpg"))) out.push_back(std::move(name));
    return out;
}

std::string PhotoFolder::NextFileName() const {
    const auto photos = ByNumber(files_.List("*jpg"));
    // With image0 and image2 present the next name is image3.jpg, not the free image1.jpg.
    return NameOf(photos.empty() ? 0 : photos.back().first + 1);
}

bool PhotoFolder::Delete(const std::string& name) const {
    if (!IsPhotoName(name)) {
        engine::Log::Warning("photo delete refused: '", name.substr(0, 64), "' is not a photo name");
        return false;
    }
    if (!files_.Exists(name)) return false;
    return files_.Delete(name).Ok();
}

int PhotoFolder::OrderFile(const std::vector<std::string>& listing) const {
    if (!files_.FolderExists()) return 0;
    engine::Log::Info("OrderFile: ", listing.size(), " files");
    int counter = 0, moves = 0;
    // For numbers 0, 2 and 3, image0 stays, image2 becomes image1 and image3 becomes image2, so
    // the result is 2.
    for (const auto& [number, name] : ByNumber(listing)) {
        engine::Log::Info("OrderFile ", name);
        // Skipped without advancing the counter, so a vanished file leaves no gap.
        if (!files_.Exists(name)) continue; // listed, then deleted meanwhile
        const std::string target = NameOf(counter);
        if (name != target) {
            if (!files_.Move(name, target).Ok()) {
                engine::Log::Error("文件存储有错误");
                return moves;
            }
            ++moves;
        }
        ++counter;
    }
    return moves;
}

int PhotoFolder::OrderFile() const { return OrderFile(files_.List("*jpg")); }

int PhotoFolder::Repair() const {
    const auto photos = ByNumber(files_.List("*jpg"));
    // Distinct numbers from 0 have no gap exactly when the highest is the count less one. Numbers
    // 0, 1 and 3 give 3 against 2, so a pass runs.
    if (photos.empty() || photos.back().first == static_cast<int>(photos.size()) - 1) return 0;
    engine::Log::Warning("photos: ", photos.size(), " photos numbered up to ", photos.back().first,
                         ": finishing an interrupted renumbering");
    return OrderFile();
}

} // namespace game
