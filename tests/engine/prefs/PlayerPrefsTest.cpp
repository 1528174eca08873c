/*
 * Drives the static PlayerPrefs calls against both stores that can stand behind them: a private
 * one that is not persistent, used while nothing is attached, and a file-backed one that the test
 * owns and attaches. One test walks from the private store to the attached one and back, checking
 * that neither sees the other's keys.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestUtil.h"
#include "engine/prefs/SqliteQuery.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;

namespace {

struct DetachAtExit {
    ~DetachAtExit() { PlayerPrefs::Attach(nullptr); }
};

} // namespace

TEST(PlayerPrefs, WorksWithoutSetUpAndForwardsToTheAttachedStore) {
    DetachAtExit detach;
    // The private store outlives a single test, so it is emptied before its defaults are checked.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    PlayerPrefs::SetInt("level", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 4);
    EXPECT_TRUE(PlayerPrefs::Save());

    test::TempFolder dir;
    auto store = test::OpenStore(dir.Path());
    PlayerPrefs::Attach(store.get());
    EXPECT_EQ(&PlayerPrefs::Store(), store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("level")) << "the private store must not leak into the attached one";
    PlayerPrefs::SetString("playerName", "石头");
    PlayerPrefs::SetFloat("musicVolume", 0.6f);
    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::DeleteKey("coins");
    EXPECT_TRUE(PlayerPrefs::Save());
    // Save is the only commit here, so the file having the values proves it reached the disk.
    EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT value FROM prefs WHERE key = 'playerName'"), "石头");
    // The two rows are playerName and musicVolume; coins was deleted before the save.
    EXPECT_EQ(test::QueryText(dir / "prefs.db", "SELECT count(*) FROM prefs"), "2");
    EXPECT_EQ(store->GetFloat("musicVolume", 0.0f), 0.6f);

    PlayerPrefs::Attach(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("playerName"));
}
