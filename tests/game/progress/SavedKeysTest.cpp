// The table of saved keys: one value per stored name, and defaults the loads keep as they are.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "game/progress/SavedKeys.h"
#include "game/progress/UpgradeKinds.h"
#include "support/ChildProcess.h"

namespace saved = game::saved;

namespace test {
namespace {

TEST(SavedKeysTest, EveryStoredNameBelongsToOneValueAndThePrintedTableListsEachOnce) {
    // Two entries under one name would have two values overwrite each other in every save.
    std::set<std::string> names;
    for (const saved::KeyEntry& key : saved::ALL_KEYS) EXPECT_TRUE(names.emplace(key.name).second) << key.name;
    for (const saved::IntKeyFamily& family : saved::FAMILIES)
        for (int i = 0; i < family.count; ++i) EXPECT_TRUE(names.emplace(family.Name(i)).second) << family.Name(i);

    std::set<std::string> printed;
    std::istringstream lines(saved::TableText());
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find('\t'));
        EXPECT_TRUE(printed.insert(name).second) << line;
        EXPECT_TRUE(names.count(name)) << line;
    }
    EXPECT_EQ(printed.size(), names.size());
}

TEST(SavedKeysTest, DefaultsLieInsideTheRangeTheirLoadKeeps) {
    // A default outside its own range would be "damage" on every first start: a warning and
    // a value that is not the one the game starts with.
    for (const saved::IntKey& key : {saved::PLAYER_COIN_NUMBER, saved::LV_INDEX, saved::BULLET_NUMBER_PER_SECOND, saved::SPEED_UP_COSER,
                                     saved::DAMAGE_UP_COSER, saved::ON_LINE_UP_COSER, saved::OFF_LINE_UP_COSER}) {
        EXPECT_LE(key.lo, key.fallback) << key.name;
        EXPECT_LE(key.fallback, key.hi) << key.name;
    }
    for (const saved::FloatKey& key : {saved::BULLET_DAMAGE, saved::ON_LINE_COIN_GAIN_DE_GREEN, saved::OFF_LINE_COIN_GAIN_DE_GREEN}) {
        EXPECT_TRUE(key.Clamped()) << key.name;
        EXPECT_LE(key.lo, key.fallback) << key.name;
        EXPECT_LE(key.fallback, key.hi) << key.name;
    }
    for (const game::UpgradeKindDef& kind : game::UPGRADE_KINDS) {
        SCOPED_TRACE(kind.operation);
        EXPECT_LE(kind.priceKey->lo, kind.priceKey->fallback);
        if (kind.wholeKey) {
            EXPECT_LE(kind.wholeKey->lo, kind.wholeKey->fallback);
            EXPECT_LE(kind.wholeKey->fallback, kind.wholeKey->hi);
        } else {
            EXPECT_TRUE(kind.partKey->Clamped());
            EXPECT_LE(kind.partKey->lo, kind.partKey->fallback);
            EXPECT_LE(kind.partKey->fallback, kind.partKey->hi);
        }
    }
    EXPECT_FALSE(saved::MULTI_DIFFCULT.Clamped()) << "the difficulty multiplier loads as stored";
}

TEST(SavedKeysTest, TheKillNineToolWatchesOnlyNamesTheGameStores) {
    // kill9 is Python and keeps its own list; a name there that the game does not store
    // would be a check that never sees a value and so never fails.
    const std::filesystem::path python = "/usr/bin/python3";
    if (!std::filesystem::exists(python)) GTEST_SKIP() << "no python3 to run tools/kill9";
    const std::filesystem::path build = std::filesystem::path(SPLITSTONE_SOAK_BINARY).parent_path().parent_path().parent_path();
    const auto r = RunProcess(python, {SPLITSTONE_SOURCE_DIR "/tools/kill9/kill9.py", "--check-keys", "--build", build.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

} // namespace
} // namespace test
