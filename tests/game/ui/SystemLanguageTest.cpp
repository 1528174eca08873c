// The language of a first start comes from the system's locale; the game's own language
// names are what it applies and stores.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/SqliteQuery.h"
#include "game/progress/SavedKeys.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// One run of the game scene under `locale`; the report's error count.
int ErrorsOfARun(const std::filesystem::path& dir, const std::string& locale) {
    const auto r = test::RunProcess(SPLITSTONE_BINARY,
                                    {"--headless", "--scene", "main", "--frames", "5", "--data-dir", (dir / "data").string(),
                                     "--report", (dir / "r.json").string()},
                                    {"LC_ALL=" + locale, "LC_MESSAGES=" + locale, "LANG=" + locale});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(dir / "r.json");
    const auto report = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(report.is_object()) << r.output;
    return report.is_object() ? report["errors"].get<int>() : -1;
}

} // namespace

TEST(SystemLanguageTest, ATurkishSystemStartsInTurkishAndStoresTheTablesName) {
    test::TempFolder folder;
    const std::filesystem::path db = folder / "data" / "prefs.db";
    EXPECT_EQ(ErrorsOfARun(folder.Path(), "tr_TR.UTF-8"), 0);
    EXPECT_EQ(test::QueryText(db, "SELECT value FROM prefs WHERE key = '" + std::string(game::saved::LANGUAGE.name) + "'"), "Türkçe");

    // A store from before keeps the locale's English name; it is read and stored anew.
    EXPECT_EQ(test::QueryText(db, "UPDATE prefs SET value = 'Turkish' WHERE key = '" + std::string(game::saved::LANGUAGE.name) + "' RETURNING value"), "Turkish");
    EXPECT_EQ(ErrorsOfARun(folder.Path(), "en_US.UTF-8"), 0);
    EXPECT_EQ(test::QueryText(db, "SELECT value FROM prefs WHERE key = '" + std::string(game::saved::LANGUAGE.name) + "'"), "Türkçe");
}
