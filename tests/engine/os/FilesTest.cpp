/*
 * Tests file access confined to one folder: reading, writing, listing, moving, deleting, and the
 * refusal of names that could lead elsewhere. Each test builds its own temporary folder inside a
 * parent, plants files directly on disk where needed, then compares what Files reports with what
 * is really there. Failures are expected as error codes, not exceptions. Log lines are counted
 * through the process-wide log listener, which the counter takes over while it lives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "support/TempFolder.h"

using engine::EFileError;
using engine::Files;

namespace {

// A fresh folder "data" inside a fresh parent, so escapes land somewhere we can inspect.
struct Folder {
    // Member order matters: each of the four is initialised from the one above it, and `temp` is
    // destroyed last.
    test::TempFolder temp;
    std::filesystem::path parent = temp.Path();
    std::filesystem::path data = parent / "data";
    Files files{data};
    Folder() { std::filesystem::create_directories(data); }
    // Writes past Files on purpose, so tests can plant names in subfolders or leftovers of
    // unfinished writes. The stream is a temporary, so the text is on disk when the statement
    // ends.
    void Put(const std::string& name, const std::string& text = "x") { std::ofstream(data / name) << text; }
};

std::string Text(const engine::FileBytes& b) { return {b.bytes.begin(), b.bytes.end()}; }

// Counts log lines at warning or above while alive.
struct LogCounter {
    int lines = 0;
    LogCounter() {
        // The comparison adds 1 or 0. The listener holds `this`, which is why the destructor
        // removes it.
        engine::Log::SetListener([this](engine::ELogLevel l, std::string_view) { lines += l >= engine::ELogLevel::Warning; });
    }
    ~LogCounter() { engine::Log::SetListener({}); }
};

} // namespace

TEST(Files, WriteReadRoundTripReplacesAtomically) {
    Folder f;
    ASSERT_TRUE(f.files.Write("save.txt", "first").Ok());
    // The length is given because a plain literal would stop at the NUL: 6 + 1 + 5 = 12 bytes. The
    // second text also has to replace the first completely.
    ASSERT_TRUE(f.files.Write("save.txt", std::string("second\0bytes", 12)).Ok());
    const auto read = f.files.Read("save.txt");
    ASSERT_TRUE(read.status.Ok()) << read.status.message;
    EXPECT_EQ(Text(read), std::string("second\0bytes", 12));
    EXPECT_EQ(f.files.List(), std::vector<std::string>{"save.txt"}) << "no temporary file is left or listed";
    ASSERT_TRUE(f.files.Write("empty.bin", std::string_view{}).Ok());
    EXPECT_TRUE(f.files.Read("empty.bin").bytes.empty());
}

TEST(Files, WriteCreatesTheFolderAndReadHonoursTheCap) {
    Folder f;
    // The folder does not exist yet; the first Write has to make it.
    const Files nested(f.data / "later");
    ASSERT_TRUE(nested.Write("a.txt", "12345").Ok());
    EXPECT_EQ(Text(nested.Read("a.txt")), "12345");
    // Five bytes against a cap of four are refused whole, not cut to the first four.
    const auto capped = nested.Read("a.txt", 4);
    EXPECT_EQ(capped.status.error, EFileError::TooLarge);
    EXPECT_TRUE(capped.bytes.empty());
}

TEST(Files, ListMatchesTopLevelFilesInNaturalOrder) {
    Folder f;
    for (const char* n : {"image10.jpg", "image2.jpg", "image0.jpg", "note.txt", "image1.jpeg", "photojpg"}) f.Put(n);
    std::filesystem::create_directory(f.data / "sub");
    f.Put("sub/image3.jpg");
    std::filesystem::create_directory(f.data / "folder.jpg");
    std::filesystem::create_symlink(f.data / "image0.jpg", f.data / "link.jpg");
    f.Put(".~image4.jpg.part"); // a write that never finished

    // The pattern has no dot, so "photojpg" matches and "image1.jpeg" does not. Digits compare as
    // numbers, which puts image2 before image10; plain text order would reverse them.
    EXPECT_EQ(f.files.List("*jpg"), (std::vector<std::string>{"image0.jpg", "image2.jpg", "image10.jpg", "photojpg"}));
    EXPECT_EQ(f.files.List("image?.jpg"), (std::vector<std::string>{"image0.jpg", "image2.jpg"}));
    // The six names from the loop. The two folders, the file in the subfolder, the link and the
    // unfinished write are left out.
    EXPECT_EQ(f.files.List().size(), 6u);
    // The four matches above plus sub/image3.jpg.
    EXPECT_EQ(f.files.CountRecursive("*jpg"), 5) << "subfolders count, links and folders do not";
    EXPECT_TRUE(Files(f.parent / "none").List().empty());
    EXPECT_EQ(Files(f.parent / "none").CountRecursive("*"), 0);
}

// A star may stand for nothing, a question mark needs exactly one character, and neighbouring
// stars act as one. "*.*" demands a real dot, so "noext" fails.
TEST(Files, WildcardMatching) {
    struct Case { const char* pattern; const char* name; bool match; };
    const Case cases[] = {
        {"*jpg", "image0.jpg", true},  {"*jpg", "jpg", true},          {"*jpg", "image0.jpeg", false},
        {"*", "", true},               {"?", "", false},               {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},    {"*.*", "noext", false},        {"**x", "yyx", true},
        {"image?.jpg", "image12.jpg", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::Matches(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
}

TEST(Files, MoveRenamesAndNeverReplaces) {
    Folder f;
    f.Put("image1.jpg", "one");
    f.Put("image2.jpg", "two");
    ASSERT_TRUE(f.files.Move("image1.jpg", "image0.jpg").Ok());
    EXPECT_FALSE(f.files.Exists("image1.jpg"));
    EXPECT_EQ(Text(f.files.Read("image0.jpg")), "one");
    EXPECT_EQ(f.files.Move("image2.jpg", "image0.jpg").error, EFileError::AlreadyExists);
    EXPECT_EQ(Text(f.files.Read("image0.jpg")), "one") << "a refused move leaves both files alone";
    EXPECT_EQ(Text(f.files.Read("image2.jpg")), "two");
    EXPECT_EQ(f.files.Move("missing.jpg", "x.jpg").error, EFileError::NotFound);
    // Moving a file onto itself succeeds, although the target name is taken.
    EXPECT_TRUE(f.files.Move("image2.jpg", "image2.jpg").Ok());
}

TEST(Files, DeleteRemovesOnlyPlainFiles) {
    Folder f;
    f.Put("image0.jpg");
    std::filesystem::create_directory(f.data / "keep");
    ASSERT_TRUE(f.files.Delete("image0.jpg").Ok());
    EXPECT_FALSE(f.files.Exists("image0.jpg"));
    EXPECT_EQ(f.files.Delete("image0.jpg").error, EFileError::NotFound);
    // A folder gets the same answer as a missing file and stays in place.
    EXPECT_EQ(f.files.Delete("keep").error, EFileError::NotFound);
    EXPECT_TRUE(std::filesystem::is_directory(f.data / "keep"));
}

TEST(Files, UnsafeNamesAreRefusedByEveryOperation) {
    Folder f;
    std::ofstream(f.parent / "outside.txt") << "secret";
    f.Put("inside.txt");
    // The names cover parent steps with both slashes, absolute paths, a drive prefix, an embedded
    // NUL (10 + 1 + 4 = 15 bytes) and a length one past the limit of 255. "inside..txt" is refused
    // too, although it would stay in the folder.
    const std::string unsafe[] = {
        "",
        ".",
        "..",
        "../outside.txt",
        "..\\outside.txt",
        "sub/inside.txt",
        "/etc/passwd",
        (f.parent / "outside.txt").string(),
        "a\\b",
        "inside..txt",
        std::string("inside.txt\0.jpg", 15),
        "C:evil",
        std::string(256, 'a'),
    };
    for (const std::string& name : unsafe) {
        // Cut to 40 characters so the 256-character name does not flood a failure message.
        SCOPED_TRACE(name.substr(0, 40));
        EXPECT_FALSE(Files::IsSafeName(name));
        // Created after IsSafeName, so that check is not counted. The seven calls below should log
        // six lines in total.
        LogCounter log;
        EXPECT_EQ(f.files.Read(name).status.error, EFileError::BadName);
        EXPECT_EQ(f.files.Write(name, "owned").error, EFileError::BadName);
        EXPECT_EQ(f.files.Delete(name).error, EFileError::BadName);
        // The bad name is tried as target and as source, since both ends of a move need the check.
        EXPECT_EQ(f.files.Move("inside.txt", name).error, EFileError::BadName);
        EXPECT_EQ(f.files.Move(name, "moved.txt").error, EFileError::BadName);
        EXPECT_TRUE(f.files.PathOf(name).empty());
        EXPECT_FALSE(f.files.Exists(name));
        EXPECT_EQ(log.lines, 6) << "one line per refused call";
    }
    // Read without Files, to prove that no refused Write or Delete reached the file outside.
    std::ifstream in(f.parent / "outside.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
    EXPECT_TRUE(f.files.Exists("inside.txt"));
    EXPECT_EQ(f.files.List(), std::vector<std::string>{"inside.txt"});
    // The longest allowed name works end to end.
    const std::string longest(255, 'b');
    EXPECT_TRUE(Files::IsSafeName(longest));
    EXPECT_TRUE(f.files.Write(longest, "ok").Ok());
    EXPECT_EQ(Text(f.files.Read(longest)), "ok");
}

TEST(Files, LinksOutOfTheFolderAreNotFollowed) {
    Folder f;
    std::ofstream(f.parent / "outside.txt") << "secret";
    std::filesystem::create_symlink(f.parent / "outside.txt", f.data / "link.txt");
    EXPECT_FALSE(f.files.Exists("link.txt"));
    EXPECT_EQ(f.files.Read("link.txt").status.error, EFileError::NotFound);
    ASSERT_TRUE(f.files.Write("link.txt", "new").Ok()); // replaces the link, not its target
    std::ifstream in(f.parent / "outside.txt");
    // The write went to a new plain file inside the folder, so the outside text is unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "secret");
}

TEST(Files, NoFolderIsAnErrorNotACrash) {
    // An empty path means no folder was set at all. Write reports NoFolder here, whereas a named
    // folder that is merely missing gets created.
    const Files none{std::filesystem::path{}};
    EXPECT_FALSE(none.FolderExists());
    EXPECT_TRUE(none.List("*").empty());
    EXPECT_EQ(none.Write("a.txt", "x").error, EFileError::NoFolder);
    EXPECT_EQ(none.Read("a.txt").status.error, EFileError::NoFolder);
}
