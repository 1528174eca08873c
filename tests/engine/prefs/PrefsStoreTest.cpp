/*
 * Exercises the store through its public calls and, where the file matters, checks the outcome by
 * reopening the folder or by querying prefs.db with SQL. The test helpers read and write a
 * PrefsValue by its type, so one table of cases can cover ints, floats and strings. Reopening is
 * the recurring step, because types and values then have to come from the file and not from
 * memory.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/prefs/PrefsTestUtil.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::ELogLevel;
using engine::EPrefsType;
using engine::PrefsValue;

TEST(PrefsStore, RoundTripKeepsTypesAndExactValuesAcrossReopen) {
    struct Case {
        std::string key;
        PrefsValue value;
        const char* sqlType;
    };
    // Holds range ends and values that a careless conversion would change: -0.0f equals 0.0f under
    // ==, so bits are compared, and a C string would end after "a" in the one with the embedded
    // NUL.
    const Case cases[] = {
        {"int.zero", 0, "integer"},
        {"int.min", std::numeric_limits<int>::min(), "integer"},
        {"int.max", std::numeric_limits<int>::max(), "integer"},
        {"float.tenth", 0.1f, "real"},
        {"float.third", 1.0f / 3.0f, "real"},
        {"float.negativeZero", -0.0f, "real"},
        {"float.smallestDenormal", std::numeric_limits<float>::denorm_min(), "real"},
        {"float.max", std::numeric_limits<float>::max(), "real"},
        {"string.empty", std::string(), "text"},
        {"string.chinese", std::string("分石：第 3 关"), "text"},
        {"string.embeddedNul", std::string("a\0b", 3), "text"},
    };
    test::TempFolder dir;
    {
        auto store = test::OpenStore(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        for (const Case& c : cases) {
            test::SetValue(*store, c.key, c.value);
            EXPECT_TRUE(test::SameBits(test::GetValue(*store, c.key, test::Sentinel(c.value)), c.value))
                << c.key << " before commit";
        }
        // No Flush: closing the store must save what the frame set.
    }
    // typeof gives the storage class SQLite keeps for the value, so a float saved as an integer
    // would show here even if it read back equal.
    for (const Case& c : cases)
        EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT typeof(value) FROM prefs WHERE key = '" + c.key + "'"),
                  c.sqlType)
            << c.key;
    auto store = test::OpenStore(dir.Path());
    for (const Case& c : cases) {
        PrefsValue got = test::GetValue(*store, c.key, test::Sentinel(c.value));
        EXPECT_TRUE(test::SameBits(got, c.value)) << c.key << ": wrote " << test::Describe(c.value) << ", read "
                                                  << test::Describe(got);
    }
}

// The first Flush puts rows in the file, so the deletes and the change from text to int in later
// frames act on saved data and not just on pending changes.
TEST(PrefsStore, DeletesAndTypeChangesPersistInTheOrderMade) {
    test::TempFolder dir;
    {
        auto store = test::OpenStore(dir.Path());
        store->SetInt("gone", 1);
        store->SetString("retyped", "text first");
        store->SetInt("wiped", 2);
        ASSERT_TRUE(store->Flush());

        store->DeleteKey("gone");
        store->SetInt("retyped", 9);
        EXPECT_FALSE(store->HasKey("gone"));
        ASSERT_TRUE(store->Flush());

        // Within one frame: a key deleted then set again, and everything wiped then one key set.
        store->DeleteKey("retyped");
        store->SetInt("retyped", 10);
        // The wipe takes retyped with it, although it was set moments before, so only afterWipe is
        // left: set to 3, deleted, then set to 4.
        store->DeleteAll();
        store->SetInt("afterWipe", 3);
        store->DeleteKey("afterWipe");
        store->SetInt("afterWipe", 4);
        // There is no Flush after this, so closing the store at the brace has to finish the save.
        store->CommitFrame();
    }
    auto store = test::OpenStore(dir.Path());
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("wiped"));
    EXPECT_FALSE(store->HasKey("retyped"));
    EXPECT_EQ(store->GetInt("afterWipe", -1), 4);
    EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT count(*) FROM prefs"), "1");
}

TEST(PrefsStore, ReadingAnotherTypeGivesTheDefaultAndWarnsOncePerKeyAndType) {
    test::TempFolder dir;
    {
        auto store = test::OpenStore(dir.Path());
        store->SetInt("i", 7);
        store->SetFloat("f", 2.5f);
        store->SetString("s", "7");
    }
    // Reopened, so the types come back from the file, not from what was set.
    auto store = test::OpenStore(dir.Path());
    test::LogCapture log;
    struct Case {
        const char* key;
        PrefsValue askedAs;
        // Runs on across the rows of one key: "i" is asked as a float, then as a string, so it
        // goes 1, then 2.
        int warningsForKeySoFar;
    };
    const Case cases[] = {{"i", 0.0f, 1}, {"i", std::string(), 2}, {"f", 0, 1},
                          {"f", std::string(), 2}, {"s", 0, 1}, {"s", 0.0f, 2}};
    int expectedWarnings = 0;
    for (const Case& c : cases) {
        // Three reads of the same key and type may add one warning between them.
        for (int repeat = 0; repeat < 3; ++repeat) {
            PrefsValue got = test::GetValue(*store, c.key, test::Sentinel(c.askedAs));
            EXPECT_TRUE(test::SameBits(got, test::Sentinel(c.askedAs)))
                << c.key << " read as " << engine::PrefsTypeName(engine::TypeOf(c.askedAs)) << " gave "
                << test::Describe(got);
        }
        ++expectedWarnings;
        EXPECT_EQ(log.Count(ELogLevel::Warning), expectedWarnings) << log.Dump();
        EXPECT_EQ(log.Count(ELogLevel::Warning, std::string("'") + c.key + "' holds a"), c.warningsForKeySoFar)
            << log.Dump();
    }
    // Matching types and missing keys are ordinary reads.
    EXPECT_EQ(store->GetInt("i", 0), 7);
    EXPECT_EQ(store->GetFloat("f", 0.0f), 2.5f);
    EXPECT_EQ(store->GetString("s", ""), "7");
    EXPECT_EQ(store->GetInt("missing", 5), 5);
    // Still six, one for each row of the table; the four reads above added none.
    EXPECT_EQ(log.Count(ELogLevel::Warning), static_cast<int>(std::size(cases))) << log.Dump();
}

TEST(PrefsStore, RefusesNonFiniteFloatsAndKeepsTheOldValue) {
    // None of them could be read back: SQLite stores NaN as NULL, and the load refuses
    // infinities like any other value a float cannot hold.
    const struct {
        float value;
        const char* logged;
    } cases[] = {
        {std::nanf(""), "NaN"},
        {std::numeric_limits<float>::infinity(), "an infinity"},
        {-std::numeric_limits<float>::infinity(), "an infinity"},
    };
    auto store = engine::PrefsStore::Open(engine::PrefsDef{{}, true});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new capture for each case, so the count of 1 belongs to this value alone.
        test::LogCapture log;
        store->SetFloat("volume", 0.75f);
        store->SetFloat("volume", c.value);
        // 0.75 is the value set before the refused one and 0 the default, so this tells a kept
        // value from a dropped one.
        EXPECT_EQ(store->GetFloat("volume", 0.0f), 0.75f);
        EXPECT_EQ(log.Count(ELogLevel::Warning, c.logged), 1) << log.Dump();
    }
}
