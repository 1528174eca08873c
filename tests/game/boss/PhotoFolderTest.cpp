// The photo files: renumbering after a deletion, whatever order the folder lists them in;
// repair of a renumbering cut short; the next photo's name; a folder that refuses moves;
// and a real kill -9 in the middle of a renumbering.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "game/boss/PhotoFolder.h"
#include "support/TempFolder.h"

namespace {

using game::PhotoFolder;

// The tests write short texts under photo names into a temporary folder, let PhotoFolder rename or
// delete them, and then compare names and contents with what should remain. The contents stand for
// the photo's identity, so a photo that was lost, overwritten, doubled or put out of order shows
// up just as a wrong name does. The fixture also collects log lines, because a renumbering that
// stops early reports it there and not through a return value.
void Put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A file that cannot be opened gives an empty string, the same as an empty file, so the mismatch
// appears in the compared contents and not as an exception.
std::string Get(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Name → contents of every regular file in the folder.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    // Directories are left out, which lets a test place a folder under a photo name without it
    // entering the comparison.
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().filename().string()] = Get(e.path());
    return out;
}

class PhotoFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetListener([this](engine::ELogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // The listener captured this fixture, so it must be gone before the fixture is; a later log
    // line would otherwise append to a destroyed vector.
    void TearDown() override { engine::Log::SetListener({}); }

    // Photos "A".."E" as image0.jpg..image4.jpg.
    void FivePhotos() {
        // One letter per photo: i = 2 writes "C" into image2.jpg, so the letter still tells which
        // photo it was after a rename.
        for (int i = 0; i < 5; ++i) Put(dir / PhotoFolder::NameOf(i), std::string(1, static_cast<char>('A' + i)));
    }
    int Count(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    // The declaration order matters: dir and photos are initialised from temp, and the reverse
    // order of destruction keeps the folder until both are gone.
    test::TempFolder temp;
    std::filesystem::path dir = temp.Path();
    PhotoFolder photos{engine::Files(temp.Path())};
    std::vector<std::string> lines;
};

TEST_F(PhotoFolderTest, DeletingFirstMiddleOrLastRenumbersFromZeroKeepingTheOrderInEveryListingOrder) {
    struct Case {
        int deleted;
        std::vector<std::string> listing; // the order the platform listed the four that stay
        std::map<std::string, std::string> after;
    };
    // With A gone the other four move down by one, with C gone only D and E move, and with E gone
    // nothing has to move.
    const std::map<std::string, std::string> withoutA{{"image0.jpg", "B"}, {"image1.jpg", "C"}, {"image2.jpg", "D"}, {"image3.jpg", "E"}};
    const std::map<std::string, std::string> withoutC{{"image0.jpg", "A"}, {"image1.jpg", "B"}, {"image2.jpg", "D"}, {"image3.jpg", "E"}};
    const std::map<std::string, std::string> withoutE{{"image0.jpg", "A"}, {"image1.jpg", "B"}, {"image2.jpg", "C"}, {"image3.jpg", "D"}};
    const std::vector<Case> cases = {
        {0, {"image1.jpg", "image2.jpg", "image3.jpg", "image4.jpg"}, withoutA},
        {0, {"image4.jpg", "image3.jpg", "image2.jpg", "image1.jpg"}, withoutA},
        {0, {"image3.jpg", "image1.jpg", "image4.jpg", "image2.jpg"}, withoutA},
        {2, {"image0.jpg", "image1.jpg", "image3.jpg", "image4.jpg"}, withoutC},
        {2, {"image4.jpg", "image3.jpg", "image1.jpg", "image0.jpg"}, withoutC},
        // Text order, as a plain directory listing might give it.
        {2, {"image0.jpg", "image1.jpg", "image3.jpg", "image4.jpg", "notes.txt"}, withoutC},
        {4, {"image3.jpg", "image2.jpg", "image1.jpg", "image0.jpg"}, withoutE},
        {4, {"image0.jpg", "image2.jpg", "image1.jpg", "image3.jpg"}, withoutE},
    };
    for (const Case& c : cases) {
        for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove(e.path());
        FivePhotos();
        ASSERT_TRUE(photos.Delete(PhotoFolder::NameOf(c.deleted)));
        lines.clear();
        // The listing must not decide the numbers. For image3, image1, image4, image2, numbering
        // in listing order would make D the new image0.jpg, while the expected map wants B there.
        photos.OrderFile(c.listing);
        EXPECT_EQ(Contents(dir), c.after) << "deleted " << c.deleted << ", listed from " << c.listing.front();
        EXPECT_EQ(Count("文件存储有错误"), 0);
    }
}

TEST_F(PhotoFolderTest, ARenumberingCutShortIsFinishedAtStartAndForeignFilesAreLeftAlone) {
    // image1 was deleted and image2 already moved down when the game died: 0, 1, 3, 4.
    Put(dir / "image0.jpg", "A");
    Put(dir / "image1.jpg", "C");
    Put(dir / "image3.jpg", "D");
    Put(dir / "image4.jpg", "E");
    Put(dir / "holiday.jpg", "not a photo name");
    Put(dir / "image07.jpg", "leading zero: not a photo name");
    // Four photos are present, so a plain count would give image4.jpg, which E still holds. The
    // name has to come from one past the highest number, 4 + 1.
    EXPECT_EQ(photos.NextFileName(), "image5.jpg") << "before the repair a new photo must not take a held name";
    // The two moves are image3 to image2 and image4 to image3; the two foreign files are not
    // counted.
    EXPECT_EQ(photos.Repair(), 2);
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"image0.jpg", "A"},
                                                                 {"image1.jpg", "C"},
                                                                 {"image2.jpg", "D"},
                                                                 {"image3.jpg", "E"},
                                                                 {"holiday.jpg", "not a photo name"},
                                                                 {"image07.jpg", "leading zero: not a photo name"}}));
    EXPECT_EQ(photos.NextFileName(), "image4.jpg");
    EXPECT_EQ(photos.Repair(), 0) << "a folder without gaps is left as it is";
}

TEST_F(PhotoFolderTest, NextNameCountsThePhotosAndAMissingFolderGivesImageZero) {
    // The subfolder is never created, so this asks for a name where there is nothing to list.
    EXPECT_EQ(PhotoFolder(engine::Files(dir / "absent")).NextFileName(), "image0.jpg");
    Put(dir / "image0.jpg", "A");
    Put(dir / "image1.jpg", "B");
    EXPECT_EQ(photos.NextFileName(), "image2.jpg");
    EXPECT_EQ(photos.Count(), 2);
}

TEST_F(PhotoFolderTest, AMoveThatFailsStopsWithTheLogLineAndLosesNoPhoto) {
    // Something that is not a photo holds the next name: a folder called image1.jpg.
    FivePhotos();
    ASSERT_TRUE(photos.Delete("image1.jpg"));
    // C is the first photo that has to move, from image2.jpg to image1.jpg, and a file cannot be
    // renamed onto a directory.
    std::filesystem::create_directory(dir / "image1.jpg");
    photos.OrderFile();
    EXPECT_EQ(Count("文件存储有错误"), 1);
    // D and E must stay put as well. Had the renumbering carried on after the failure, D would
    // have moved to image2.jpg, over C.
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"image0.jpg", "A"}, {"image2.jpg", "C"}, {"image3.jpg", "D"}, {"image4.jpg", "E"}}));
    EXPECT_FALSE(photos.Delete("prefs.db")) << "only photo names are deleted";
}

TEST_F(PhotoFolderTest, AReadOnlyFolderStopsTheRenumberingAndLosesNoPhoto) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores the folder's permissions";
    FivePhotos();
    ASSERT_TRUE(photos.Delete("image1.jpg"));
    // Without write permission on the folder its entries cannot be renamed, while listing and
    // reading them still work.
    chmod(dir.c_str(), 0555);
    photos.OrderFile();
    // Write permission comes back so that the files can be removed again when the test is over.
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(Count("文件存储有错误"), 1);
    EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"image0.jpg", "A"}, {"image2.jpg", "C"}, {"image3.jpg", "D"}, {"image4.jpg", "E"}}));
}

// The promise where the player meets it: the renumbering process is killed at an unknown
// moment, and every photo is still there, once, and the next start numbers them again.
TEST_F(PhotoFolderTest, KillNineInTheMiddleOfARenumberingLosesNoPhoto) {
    // Numbering starts at 1, so image0.jpg is free and all 4000 photos have to move down by one,
    // which leaves time for the kill to land part way.
    constexpr int COUNT = 4000;
    for (int i = 1; i <= COUNT; ++i) Put(dir / PhotoFolder::NameOf(i), "photo " + std::to_string(i));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetListener([](engine::ELogLevel, std::string_view) {});
        PhotoFolder(engine::Files(dir)).OrderFile();
        // _exit ends the child without running destructors or the rest of the test program; a
        // normal return would let the child's copy of the fixture clean up the folder the parent
        // is about to check.
        _exit(0);
    }
    // Wait for the first move, then kill at once.
    int status = 0;
    bool exited = false;
    // The appearance of image0.jpg marks the first finished move. The exited flag ends the loop if
    // the child stops without making one.
    while (!std::filesystem::exists(dir / "image0.jpg") && !exited) {
        exited = waitpid(child, &status, WNOHANG) == child;
        usleep(100);
    }
    // A child already collected by waitpid must not be signalled, since its process id may belong
    // to another process by then.
    if (!exited) {
        kill(child, SIGKILL);
        // The signal takes effect in its own time, so the parent waits for the child's end before
        // reading a folder that could still be changing.
        waitpid(child, &status, 0);
    }

    // Counting by contents ignores the half-finished names: 4000 different texts mean none was
    // lost, and one sighting of each means none was doubled.
    std::map<std::string, int> seen;
    for (const auto& [name, text] : Contents(dir)) ++seen[text];
    ASSERT_EQ(seen.size(), static_cast<size_t>(COUNT));
    for (const auto& [text, times] : seen) EXPECT_EQ(times, 1) << text;

    // If the kill came after 1500 moves, image0 to image1499 and image1501 to image4000 exist, and
    // the repair has the upper 2500 left to move.
    photos.Repair();
    const auto after = Contents(dir);
    ASSERT_EQ(after.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) EXPECT_EQ(after.at(PhotoFolder::NameOf(i)), "photo " + std::to_string(i + 1));
}

} // namespace
