/*
 * Drives a prefs store through damage, an unusable folder and a locked file, and checks both what
 * it returns and what it logs. Each test prepares a folder, opens the store under a log capture,
 * reads and writes through it, then lets it go out of scope before judging what closing left
 * behind. Opening the same folder again shows what really reached the disk. Error counts are
 * exact, so an extra log line fails a test just as a missing one does.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/PrefsTestUtil.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

using engine::ELogLevel;
namespace fs = std::filesystem;

namespace {

// Returns the raw bytes; a file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAt(const fs::path& file, std::streamoff offset, const std::string& bytes) {
    // Opening with in as well as out keeps the existing contents; out alone would truncate the
    // file, and the rest of the database would be gone.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(std::size_t size) {
    // The fixed seed makes the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// Matching by prefix also catches side files named after a copy, which is what lets the caller
// insist on exactly one entry.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
    return found;
}

} // namespace

TEST(PrefsRecovery, DamagedFileIsKeptAsideAndWhatSurvivedMovesToAFreshStore) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path& folder);
        bool someSurvive; // rows on the pages that were not hit are read back
    };
    const Case cases[] = {
        {"garbage instead of a database",
         [](const fs::path& folder) { std::ofstream(folder / "prefs.db", std::ios::binary) << Garbage(8192); }, false},
        {"a database with a scribbled page",
         [](const fs::path& folder) {
             {
                 // The inner scope destroys the store before the file is checked and overwritten.
                 auto store = test::OpenStore(folder);
                 for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(100, 'v'));
             }
             ASSERT_EQ(test::QueryText(folder / "prefs.db", "PRAGMA quick_check"), "ok");
             // Overwrites bytes 8192 to 12287, the third page when pages are 4096 bytes. The
             // header page stays intact, and 300 values of 100 bytes need several more pages, so
             // some rows remain readable.
             WriteAt(folder / "prefs.db", 2 * 4096, Garbage(4096));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        c.damage(dir.Path());
        // Taken before the store opens, because opening moves the damaged file aside.
        const std::string damaged = ReadFile(dir / "prefs.db");
        int survivors = 0;
        {
            test::LogCapture log;
            auto store = test::OpenStore(dir.Path());
            EXPECT_TRUE(store->IsPersistent());
            for (int i = 0; i < 300; ++i) {
                const std::string value = store->GetString("k" + std::to_string(i), "<lost>");
                if (value == "<lost>") continue;
                EXPECT_EQ(value, std::string(100, 'v')) << "k" << i << " came back garbled";
                ++survivors;
            }
            // One error in total and one match for each phrase mean that a single line carries
            // both the damage and the recovered count, which is 0 for pure garbage.
            EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
            EXPECT_EQ(log.Count(ELogLevel::Error, "is damaged"), 1) << log.Dump();
            EXPECT_EQ(log.Count(ELogLevel::Error, "recovered " + std::to_string(survivors) + " values"), 1) << log.Dump();
            store->SetInt("fresh", 1);
        }
        EXPECT_EQ(survivors > 0, c.someSurvive) << survivors;
        auto copies = CorruptCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u) << "only the damaged file itself is kept, with no side files made by reading it";
        EXPECT_EQ(ReadFile(copies[0]), damaged) << "the damaged file must be kept as it was";

        // A second open must find the new value and log no error, so recovery does not repeat.
        test::LogCapture log;
        auto store = test::OpenStore(dir.Path());
        EXPECT_EQ(store->GetInt("fresh", 0), 1);
        EXPECT_EQ(log.Count(ELogLevel::Error), 0) << log.Dump();
    }
}

TEST(PrefsRecovery, UnusableFolderGivesOneErrorAndAMemoryStore) {
    struct Case {
        const char* name;
        fs::path (*prepare)(const fs::path& root);  // returns the data folder to use
    };
    // Both fail for root too, which ignores permission bits.
    const Case cases[] = {
        {"folder below a regular file",
         [](const fs::path& root) {
             std::ofstream(root / "file") << "not a folder";
             return root / "file" / "data";
         }},
        {"prefs.db is a folder",
         [](const fs::path& root) {
             fs::create_directories(root / "prefs.db");
             return root;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const fs::path folder = c.prepare(dir.Path());
        test::LogCapture log;
        {
            auto store = test::OpenStore(folder);
            EXPECT_FALSE(store->IsPersistent());
            EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
            EXPECT_EQ(log.Count(ELogLevel::Error, "will not be saved"), 1) << log.Dump();
            // Without a file the store still serves its values from memory, and Flush returns
            // true.
            store->SetInt("level", 3);
            EXPECT_EQ(store->GetInt("level", 1), 3);
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_EQ(log.Count(ELogLevel::Error), 1) << "closing must add nothing\n" << log.Dump();
        EXPECT_TRUE(CorruptCopies(dir.Path()).empty()) << "an unusable folder is not a damaged file";
    }
}

TEST(PrefsRecovery, WriteRefusedByALockIsKeptAndSavedLater) {
    test::TempFolder dir;
    test::LogCapture log;
    {
        // The short timeout makes each refused Flush give up soon instead of waiting the default
        // 5000 ms.
        auto store = test::OpenStore(dir.Path(), /*busyTimeoutMs=*/50);
        store->SetInt("gold", 1);
        ASSERT_TRUE(store->Flush());

        // Another process holding the write lock for longer than the busy timeout.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, while a plain BEGIN would take none before its
        // first write. Readers are still let in, so the query below can see the old value.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        store->SetInt("gold", 2);
        EXPECT_FALSE(store->Flush());
        store->SetInt("gems", 5);
        EXPECT_FALSE(store->Flush());
        EXPECT_FALSE(store->IsPersistent()) << "nothing reaches the disk while the lock is held";
        // The writer logs the first failure before it can make the second attempt.
        EXPECT_EQ(log.Count(ELogLevel::Error, "cannot save"), 1) << "one line per outage\n" << log.Dump();
        // The store answers with the unsaved 2 while the file still holds the flushed 1.
        EXPECT_EQ(store->GetInt("gold", 0), 2);
        EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT value FROM prefs WHERE key = 'gold'"), "1");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);

        // No value is set again here, so this Flush has to save both writes kept from the failed
        // attempts.
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->IsPersistent());
    }
    // Checked once the store is closed: the writer thread logs after it wakes Flush.
    EXPECT_EQ(log.Count(ELogLevel::Info, "works again"), 1) << log.Dump();
    auto store = test::OpenStore(dir.Path());
    EXPECT_EQ(store->GetInt("gold", 0), 2);
    EXPECT_EQ(store->GetInt("gems", 0), 5);
    EXPECT_EQ(log.Count(ELogLevel::Error), 1) << log.Dump();
}
