// A scene switch hands the frame's preference changes to the writer and goes on: the new
// scene reads them at once, the file gets them when the writer can write, and the frame
// never stands waiting for the disk in between.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "engine/app/App.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/TempFolder.h"

using namespace engine;

TEST(AppSceneSwitchPrefs, TheNewSceneReadsAValueSetJustBeforeAndTheFileGetsItWithoutTheFrameWaiting) {
    test::TempFolder dir;
    int readByNext = -1;
    AppDef def;
    def.headless = true;
    def.dataDir = dir.Path().string();
    def.scenes.push_back({"first", [](Scene&) {}});
    def.scenes.push_back({"next", [&](Scene&) { readByNext = PlayerPrefs::GetInt("coinCount", -2); }});
    App app(std::move(def));
    ASSERT_TRUE(app.Ok());
    app.RunFrame();

    // Another connection holds the file's write lock, as a slow disk holds the writer in
    // an fdatasync or a checkpoint: the writer waits for it (up to the store's 5 s).
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    PlayerPrefs::SetInt("coinCount", 1234);
    ASSERT_TRUE(app.GetEngine().RequestLoad("next"));
    app.RunFrame();
    EXPECT_EQ(app.GetEngine().ActiveScene().Name(), "next");
    EXPECT_EQ(readByNext, 1234);
    // A frame that had waited for the disk would have come back only once the writer's
    // attempt gave up on the lock, leaving the store failing.
    EXPECT_TRUE(app.Prefs().IsPersistent());
    EXPECT_LT(app.Prefs().CommittedGeneration(), app.Prefs().CommitFrame());

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(app.Prefs().Flush());
    EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT value FROM prefs WHERE key = 'coinCount'"), "1234");
}
