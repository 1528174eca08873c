// Files that open as sound databases but are not sound stores: a key index that disagrees
// with its table, a table of the wrong shape, values the store never holds, and a file that
// refuses writes.

#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/PrefsTestUtil.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string_view>

using engine::ELogLevel;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A damaged file is set aside under this prefix, so the count tells how often that has happened in
// the folder. Each comparison adds 0 or 1.
int CorruptCopies(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().starts_with("prefs.db.corrupt-");
    return n;
}

// Sets or clears the immutable attribute; false where the file system or the user cannot.
bool SetImmutable(const fs::path& file, bool on) {
    // Read-only access is enough to change the attribute, and it is needed for clearing it: Linux
    // refuses to open an immutable file for writing.
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes. If that read fails,
    // `ok` is already false and nothing is written back.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

} // namespace

TEST(PrefsIntegrity, AKeyWhoseTableCopyIsDamagedIsSalvagedWithItsValue) {
    test::TempFolder dir;
    {
        auto store = test::OpenStore(dir.Path());
        store->SetInt("coinCount", 500);
        store->SetInt("level", 7);
    }
    // Flip the last letter of the key where the table keeps it, not where its index does.
    const int tablePage = std::stoi(test::QueryText(dir / "prefs.db", "SELECT rootpage FROM sqlite_schema WHERE name = 'prefs'"));
    std::string bytes = ReadFile(dir / "prefs.db");
    const std::string_view key = "coinCount";
    // SQLite numbers pages from 1, so with 4096-byte pages page p starts at (p - 1) * 4096. For
    // page 2 the search starts at byte 4096, past anything on page 1.
    const std::size_t at = bytes.find(key, static_cast<std::size_t>(tablePage - 1) * 4096);
    // The match must lie inside the table's own page, below 8192 for page 2. A key not found gives
    // npos, which fails here too, so the edit below cannot land in the index.
    ASSERT_LT(at, static_cast<std::size_t>(tablePage) * 4096);
    // "coinCount" becomes "coinCouns" in the table while the index keeps the old spelling. The
    // length stays the same, so the record's layout is still valid.
    bytes[at + key.size() - 1] = 's';
    std::ofstream(dir / "prefs.db", std::ios::binary | std::ios::trunc) << bytes;
    // The quick check cannot see this; every save of the key would land in the misnamed row.
    ASSERT_EQ(test::QueryText(dir / "prefs.db", "PRAGMA quick_check"), "ok");

    {
        test::LogCapture log;
        auto store = test::OpenStore(dir.Path());
        EXPECT_TRUE(store->IsPersistent());
        // The fallback 10 differs from the saved 500, so a lost value could not pass for a
        // recovered one.
        EXPECT_EQ(store->GetInt("coinCount", 10), 500);
        EXPECT_EQ(store->GetInt("level", 1), 7);
        EXPECT_EQ(log.Count(ELogLevel::Error, "is damaged"), 1) << log.Dump();
        EXPECT_EQ(log.Count(ELogLevel::Error, "recovered 3 values"), 1) << log.Dump(); // both spellings of the key
        EXPECT_EQ(log.Count(ELogLevel::Warning, "under two keys"), 1) << log.Dump();
        // Saved after the repair and read back by a second opening below, which shows that the
        // save went to the row later reads use.
        store->SetInt("coinCount", 600);
    }
    EXPECT_EQ(CorruptCopies(dir.Path()), 1);
    test::LogCapture log;
    auto store = test::OpenStore(dir.Path());
    EXPECT_EQ(store->GetInt("coinCount", 10), 600) << "saves reach the key again";
    EXPECT_EQ(log.Count(ELogLevel::Error), 0) << log.Dump();
}

TEST(PrefsIntegrity, AFileOfTheWrongShapeIsMovedAsideOnceWithItsRowsKept) {
    const struct {
        const char* name;
        const char* sql;
        int level; // what the fresh store holds afterwards (1: nothing could be kept)
    } cases[] = {
        {"no primary key", "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('level', 4);", 4},
        {"a view", "CREATE VIEW prefs AS SELECT 'level' AS key, 5 AS value;", 1},
        {"a trigger that eats saves",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('level', 6);"
         "CREATE TRIGGER eat AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;",
         6},
        {"a key of another type", "CREATE TABLE prefs(key INTEGER PRIMARY KEY, value); INSERT INTO prefs VALUES(1, 8);", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        // Plain SQL builds the file before any store opens it, so the store meets the wrong shape
        // on its first start.
        ASSERT_EQ(test::ExecSql(dir / "prefs.db", c.sql), "");
        {
            test::LogCapture log;
            auto store = test::OpenStore(dir.Path());
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_EQ(store->GetInt("level", 1), c.level);
            EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
            // Together with the line above, this says that the single error logged is the damage
            // report.
            EXPECT_EQ(log.Count(ELogLevel::Error, "is damaged"), 1) << log.Dump();
            // Updating an existing key is what sets off the trigger in the third case. Had the
            // trigger been carried over, this save would empty the table and the next start would
            // read the fallback 1 instead of 9.
            store->SetInt("level", 9);
        }
        EXPECT_EQ(CorruptCopies(dir.Path()), 1);
        // The next start finds a sound store: the damage is handled once, not on every launch.
        test::LogCapture log;
        auto store = test::OpenStore(dir.Path());
        EXPECT_EQ(store->GetInt("level", 1), 9);
        EXPECT_EQ(log.Count(ELogLevel::Error), 0) << log.Dump();
        // Still one copy, so the second opening moved nothing aside.
        EXPECT_EQ(CorruptCopies(dir.Path()), 1);
    }
}

TEST(PrefsIntegrity, StoredValuesNoGetterCouldReturnAreIgnoredWithAWarning) {
    test::TempFolder dir;
    { auto store = test::OpenStore(dir.Path()); }
    // The store above only creates the table; these rows go in by SQL because the setters could
    // not write them. 1e300 is far beyond the largest float, about 3.4e38, and 1099511627776 is
    // 2^40, beyond a 32-bit int.
    ASSERT_EQ(test::ExecSql(dir / "prefs.db",
                            "INSERT INTO prefs VALUES('huge', 1e300), ('tiny', -1e300), ('wide', 1099511627776),"
                            "('blob', x'00ff'), ('null', NULL), ('fine', 2.5)"),
              "");
    test::LogCapture log;
    auto store = test::OpenStore(dir.Path());
    EXPECT_EQ(store->GetFloat("huge", 1.5f), 1.5f);
    EXPECT_EQ(store->GetFloat("tiny", 1.5f), 1.5f);
    EXPECT_EQ(store->GetInt("wide", 3), 3);
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_FALSE(store->HasKey("null"));
    EXPECT_EQ(store->GetFloat("fine", 0.0f), 2.5f);
    // These two are 'huge' and 'tiny'.
    EXPECT_EQ(log.Count(ELogLevel::Warning, "not a finite float"), 2) << log.Dump();
    // One warning for each row ignored: huge, tiny, wide, blob and null. 'fine' adds none.
    EXPECT_EQ(log.Count(ELogLevel::Warning), 5) << log.Dump();
}

TEST(PrefsIntegrity, AFileThatRefusesWritesIsReadButNotPersistent) {
    const struct {
        const char* name;
        // Returns false when the protection cannot be set here; the loop then passes over the
        // case.
        bool (*protect)(const fs::path& file, bool on);
    } cases[] = {
        {"read-only",
         [](const fs::path& file, bool on) {
             // Root writes through permission bits, so the case says nothing there.
             if (geteuid() == 0) return false;
             fs::permissions(file, on ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
             return true;
         }},
        {"immutable", SetImmutable},
    };
    int ran = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        {
            auto store = test::OpenStore(dir.Path());
            store->SetInt("coinCount", 70);
        }
        // The protection goes on only after the first store has closed, so 70 is already in the
        // file.
        if (!c.protect(dir / "prefs.db", true)) continue;
        ++ran;
        {
            test::LogCapture log;
            auto store = test::OpenStore(dir.Path());
            EXPECT_FALSE(store->IsPersistent());
            EXPECT_EQ(store->GetInt("coinCount", 10), 70) << "the player's values still load";
            // The new value is kept for this session only: the next line reads 71 back although
            // the file cannot take it.
            store->SetInt("coinCount", 71);
            EXPECT_EQ(store->GetInt("coinCount", 10), 71);
            // Asks for a write explicitly, so the single error counted below covers the opening,
            // the save and the flush together.
            store->Flush();
            EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
            EXPECT_EQ(log.Count(ELogLevel::Error, "cannot be written"), 1) << log.Dump();
        }
        EXPECT_EQ(CorruptCopies(dir.Path()), 0) << "a write-protected file is not a damaged one";
        // Lifted before the last opening, and before `dir` goes out of scope, since an immutable
        // file cannot be deleted.
        c.protect(dir / "prefs.db", false);
        // Reading 70 and not 71 proves that the session's change never reached the file.
        EXPECT_EQ(test::OpenStore(dir.Path())->GetInt("coinCount", 10), 70);
    }
    // Without this, a run where both cases were passed over would count as a success with nothing
    // checked.
    if (ran == 0) GTEST_SKIP() << "neither protection can be set here";
}
