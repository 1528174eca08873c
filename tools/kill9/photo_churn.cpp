// The gallery's file work in a loop, for kill9.py to kill at any moment:
//
//     splitstone_photo_churn work DIR    add photos and delete one with its renumbering, forever
//     splitstone_photo_churn check DIR   the start-up repair, then the folder's verdict
//
// Each photo's bytes are "photo <id>" with ids growing, so the check can tell which photos
// are there and in which order. The worker appends "made <id>" to DIR/journal (synced) once
// a photo is in place, "delete <id>" before a deletion and "deleted <id>" after it. The check passes when, after the repair,
// the names run image0.jpg .. image<n-1>.jpg without a gap, the ids rise along them, and
// the photos are exactly those made and not deleted (the one in flight may be either).

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/DataFolderLock.h"
#include "engine/os/Files.h"
#include "game/boss/PhotoFolder.h"

namespace {

void AppendSynced(const std::filesystem::path& file, const std::string& line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());
    ::fsync(fd);
    ::close(fd);
}

int IdOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string word;
    int id = -1;
    in >> word >> id;
    return word == "photo" ? id : -1;
}

int Work(const std::filesystem::path& dir) {
    const game::PhotoFolder folder{engine::Files(dir)};
    const std::filesystem::path journal = dir / "journal";
    int next = 0;
    for (const auto& name : folder.List()) next = std::max(next, IdOf(dir / name) + 1);
    for (unsigned step = 0;; ++step) {
        while (folder.Count() < 8) {
            const std::string name = folder.NextFileName();
            const std::filesystem::path tmp = dir / ("tmp-" + name);
            {
                std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
                out << "photo " << next;
            }
            // The host stores a photo whole before it names it, as this rename does.
            std::filesystem::rename(tmp, dir / name);
            AppendSynced(journal, "made " + std::to_string(next));
            ++next;
        }
        const std::vector<std::string> photos = folder.List();
        const std::string victim = photos[(step * 5) % photos.size()];
        const int id = IdOf(dir / victim);
        AppendSynced(journal, "delete " + std::to_string(id));
        folder.Delete(victim);
        folder.OrderFile();
        AppendSynced(journal, "deleted " + std::to_string(id));
    }
}

int Check(const std::filesystem::path& dir) {
    const game::PhotoFolder folder{engine::Files(dir)};
    folder.Repair();
    std::set<int> expected;
    int inFlight = -1;
    std::ifstream journal(dir / "journal");
    for (std::string line; std::getline(journal, line);) {
        std::istringstream in(line);
        std::string what;
        int id = -1;
        in >> what >> id;
        if (what == "made") expected.insert(id);
        else if (what == "delete") inFlight = id;
        else if (what == "deleted") {
            expected.erase(id);
            inFlight = -1;
        }
    }
    const std::vector<std::string> names = folder.List();
    std::set<int> found;
    int previous = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] != game::PhotoFolder::NameOf(static_cast<int>(i))) {
            std::printf("gap: photo %zu is named %s\n", i, names[i].c_str());
            return 1;
        }
        const int id = IdOf(dir / names[i]);
        if (id <= previous) {
            std::printf("order: %s holds photo %d after photo %d\n", names[i].c_str(), id, previous);
            return 1;
        }
        previous = id;
        found.insert(id);
    }
    // A deletion the kill cut short went either way; the journal learns which, for the checks to come.
    if (inFlight >= 0) {
        if (!found.contains(inFlight)) AppendSynced(dir / "journal", "deleted " + std::to_string(inFlight));
        found.erase(inFlight);
        expected.erase(inFlight);
    }
    // A photo stored just before the kill, whose line the journal did not get, is newer than
    // every photo it knows.
    if (!found.empty() && !expected.contains(*found.rbegin()) && (expected.empty() || *found.rbegin() > *expected.rbegin()))
        found.erase(*found.rbegin());
    if (found != expected) {
        std::printf("lost or revived photos: %zu found, %zu expected\n", found.size(), expected.size());
        return 1;
    }
    std::printf("ok: %zu photos\n", names.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: splitstone_photo_churn work|check DIR\n");
        return 2;
    }
    engine::Log::SetLevel(engine::ELogLevel::Error);
    const std::string mode = argv[1];
    const std::filesystem::path dir = argv[2];
    if (mode != "work" && mode != "check") {
        std::fprintf(stderr, "splitstone_photo_churn: unknown mode %s\n", mode.c_str());
        return 2;
    }
    // The photos are the game's as much as the saves: never renumber under a running game.
    engine::DataFolderLock lock;
    if (const auto claim = lock.Claim(dir); !claim.error.empty()) {
        std::fprintf(stderr, "splitstone_photo_churn: %s\n", claim.error.c_str());
        return 2;
    }
    if (mode == "work") return Work(dir);
    return Check(dir);
}
