// Reading the tuning keys: remote values over defaults, the 5,000-copy extension, paired
// lists, the single values, and outside text that must fall back instead of crashing.

#include <string>
#include <vector>

#include "game/battle/TuningFixture.h"

namespace {

using game::BattleManager;
using game::RemoteHelper;
using test::TuningTest;

// Looks the component up through its tag on every call and dereferences both lookups at once, so a
// test has to call Make() first: the tagged object and its RemoteHelper must already stand in the
// scene.
RemoteHelper& Remote() {
    return *engine::GameObject::FindWithTag(game::GameConstants::TAG_GAME_CONTROLLER)->GetComponent<RemoteHelper>();
}

TEST_F(TuningTest, DefaultsKeepEveryKeyAsTextAndTheListsLoadFromThem) {
    BattleManager& b = Make();
    // The default texts are read here before GetRemoteConfig() runs, so they have to be in place
    // as soon as Make() returns; only the manager's lists wait for that call.
    const RemoteHelper& remote = Remote();
    for (const char* key : {RemoteHelper::TOTAL_EXP, RemoteHelper::DIFFCULT_INTERAL, RemoteHelper::RELAXED_BALL_NUMBER,
                            RemoteHelper::REDUCE_DIFFCULTY_EXP_MAX, RemoteHelper::FIRST_GAP_TIME, RemoteHelper::GAP_TIME,
                            RemoteHelper::FIRE_SPEED_ADD_PARAMS})
        EXPECT_FALSE(remote.GetDefaultString(key).empty()) << key;
    // List keys hold their array as text, as a remote value would.
    EXPECT_EQ(remote.GetDefaultString(RemoteHelper::DIFFCULT_INTERAL).front(), '[');
    EXPECT_EQ(remote.GetDefaultString(RemoteHelper::DIE_LEVEL_COUNT), "");

    b.GetRemoteConfig();
    // GoogleTest evaluates the streamed message only when the expectation fails, so front() is
    // reached only with at least one error in the list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Every interval-indexed list needs one entry per interval, and the last bound must
    // reach 100 % so the end of a level still selects one.
    const size_t intervals = b.diffcultIntervalList.size();
    // An ASSERT rather than an EXPECT, because back() on an empty vector is undefined: the test
    // has to stop here if no interval was loaded.
    ASSERT_GT(intervals, 0u);
    EXPECT_EQ(b.diffcultIntervalList.back(), 100);
    EXPECT_EQ(b.minHpDegreenList.size(), intervals);
    EXPECT_EQ(b.maxHpDegreenList.size(), intervals);
    EXPECT_EQ(b.parentBallNumberList.size(), intervals);
    EXPECT_EQ(b.minExpBallIntervalList.size(), intervals);
    EXPECT_EQ(b.maxExpBallIntervalList.size(), intervals);
    // Entry i of each list belongs to interval i, and each pair bounds a range, so the minimum may
    // equal its maximum but not exceed it.
    for (size_t i = 0; i < intervals; ++i) {
        EXPECT_LE(b.minHpDegreenList[i], b.maxHpDegreenList[i]) << i;
        EXPECT_LE(b.minExpBallIntervalList[i], b.maxExpBallIntervalList[i]) << i;
    }
}

TEST_F(TuningTest, LevelIndexedListsAreExtendedByFiveThousandCopiesOfTheirLastEntry) {
    struct Case {
        const char* key;
        // In each row exactly one of the two member pointers is set, and the loop chooses by
        // testing ints. Pointers to members, unlike pointers to one manager's lists, can be
        // applied to whichever manager Make() returns for the row.
        std::vector<float> BattleManager::*floats;
        std::vector<int> BattleManager::*ints;
    };
    const Case cases[] = {
        {RemoteHelper::TOTAL_EXP, nullptr, &BattleManager::expList},
        {RemoteHelper::COIN_GAIN_DEGREEN, &BattleManager::coinGainDegreenList, nullptr},
        {RemoteHelper::DIFFCULT_DEGREEN, &BattleManager::diffcultDegreenList, nullptr},
        {RemoteHelper::ADJUST_DIFFCULTY_EXP_MIN_K, &BattleManager::adJustExpMinList, nullptr},
        {RemoteHelper::ADJUSt_DIFFCULTY_EXP_MAX_K, &BattleManager::adJustExpMaxList, nullptr},
    };
    for (const Case& c : cases) {
        BattleManager& b = Make({{c.key, "[3, 4, 5]"}}); // inside every key's range
        b.GetRemoteConfig();
        SCOPED_TRACE(c.key);
        if (c.ints) {
            const auto& list = b.*c.ints;
            // Three configured entries and 5000 copies of the last make 5003. Counting from index
            // 2 takes in the configured 5 as well as its copies, hence 5001 below; a copy of any
            // other entry would lower that count.
            ASSERT_EQ(list.size(), 5003u);
            EXPECT_EQ(list[0], 3);
            EXPECT_EQ(list[1], 4);
            EXPECT_EQ(std::count(list.begin() + 2, list.end(), 5), 5001);
        } else {
            const auto& list = b.*c.floats;
            ASSERT_EQ(list.size(), 5003u);
            EXPECT_FLOAT_EQ(list[1], 4.0f);
            // std::count compares floats exactly, which works here because 5 has an exact float
            // representation and the copies are not computed.
            EXPECT_EQ(std::count(list.begin() + 2, list.end(), 5.0f), 5001);
        }
    }
    // The interval-indexed lists are used as configured.
    BattleManager& b = Make({{RemoteHelper::DIFFCULT_INTERAL, "[10, 100]"}, {RemoteHelper::PARENT_BALL_NUMBER, "[\"4\", 5]"}});
    b.GetRemoteConfig();
    EXPECT_EQ(b.diffcultIntervalList, (std::vector<int>{10, 100}));
    // The first entry was sent as the quoted text "4" and still arrives as the number 4, so a
    // number in quotes is accepted inside a list. Both lists keep their two entries, with no
    // copies added.
    EXPECT_EQ(b.parentBallNumberList, (std::vector<int>{4, 5}));
}

// The minimum's length decides how many pairs are taken. Two HP minimums against three maximums
// give (0.5, 2) and (1.5, 3); the spare 4 is dropped without an error. The ball lists have equal
// lengths and pass through whole.
TEST_F(TuningTest, PairedListsTakeAsManyPairsAsTheMinimumHas) {
    BattleManager& b = Make({
        {RemoteHelper::MIN_HP_DEGREEN, "[0.5, 1.5]"},
        {RemoteHelper::MAX_HP_DEGREEN, "[2, 3, 4]"},
        {RemoteHelper::EXP_BALL_MIN_INTERVAL, "[1, 2, 3]"},
        {RemoteHelper::EXP_BALL_MAX_INTERVAL, "[9, 9, 9]"},
    });
    b.GetRemoteConfig();
    EXPECT_EQ(b.minHpDegreenList, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(b.maxHpDegreenList, (std::vector<float>{2.0f, 3.0f}));
    EXPECT_EQ(b.minExpBallIntervalList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.maxExpBallIntervalList, (std::vector<int>{9, 9, 9}));
    EXPECT_TRUE(errors.empty());

    // A maximum shorter than its minimum cannot serve every interval: both fall back.
    BattleManager& defaults = Make();
    defaults.GetRemoteConfig();
    // Plain auto copies both lists, so the expected values do not depend on the manager they came
    // from once Make() is called again.
    const auto defaultMin = defaults.minHpDegreenList, defaultMax = defaults.maxHpDegreenList;
    BattleManager& shortMax = Make({{RemoteHelper::MIN_HP_DEGREEN, "[1, 2, 3]"}, {RemoteHelper::MAX_HP_DEGREEN, "[4]"}});
    shortMax.GetRemoteConfig();
    EXPECT_EQ(shortMax.minHpDegreenList, defaultMin);
    EXPECT_EQ(shortMax.maxHpDegreenList, defaultMax);
    // The pair is refused as a unit: three minimums against one maximum give a single error,
    // although two keys fall back.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TuningTest, RefusedRemoteListsFallBackToTheDefaultWithOneError) {
    BattleManager& reference = Make();
    reference.GetRemoteConfig();
    // These are copies, not references, because every row below calls Make() again before
    // comparing against them.
    const std::vector<int> defaultIntervals = reference.diffcultIntervalList;
    const std::vector<int> defaultExp = reference.expList;

    // Grows by two bytes a turn from two bytes to 71680, and the bracket makes 71681. The text is
    // well-formed and 1 is an allowed total_exp entry, so for that key the length, not the
    // entries' values, is what gets it refused.
    std::string tooLarge = "[1";
    while (tooLarge.size() < 70 * 1024) tooLarge += ",1";
    tooLarge += "]";
    const struct {
        const char* what;
        // A std::string because the junk row starts with a zero byte: a C string would end there
        // and read as empty, which is a different case. The explicit length of 4 in that row keeps
        // all its bytes.
        std::string text;
    } cases[] = {
        {"not JSON", "[25, 50,"},
        {"an object", "{\"a\": [1, 2]}"},
        {"a string", "\"[1, 2]\""},
        {"a number", "7"},
        {"an entry that is no number", "[25, \"half\", 100]"},
        {"an entry beyond 32 bits", "[25, 9999999999]"},
        {"an empty array", "[]"},
        {"too deep", "[[[[[[[[[[[[1]]]]]]]]]]]]"},
        {"too large", tooLarge},
        {"binary junk", std::string("\x00\xff[\x01", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same text goes to a list used as configured and to one that is extended, so each row
        // checks both kinds of list.
        BattleManager& b = Make({{RemoteHelper::DIFFCULT_INTERAL, c.text}, {RemoteHelper::TOTAL_EXP, c.text}});
        b.GetRemoteConfig();
        // The list falls back whole. For [25, "half", 100] the good entries 25 and 100 are not
        // kept, since a list with a gap would no longer line up with the other lists indexed by
        // interval.
        EXPECT_EQ(b.diffcultIntervalList, defaultIntervals);
        EXPECT_EQ(b.expList, defaultExp);
        // The exact count also needs the error list to start empty for every row; with errors
        // carried over, the second row would already read 4.
        EXPECT_EQ(errors.size(), 2u); // one per refused key
    }
}

TEST_F(TuningTest, AHostAnsweringNothingLeavesEveryListAtItsDefault) {
    BattleManager& none = Make();
    none.GetRemoteConfig();
    // Three copies stand for the three ways of loading: a whole-number list by level, a float list
    // by level, and one half of a minimum and maximum pair.
    const auto exp = none.expList;
    const auto coin = none.coinGainDegreenList;
    const auto maxBall = none.maxExpBallIntervalList;
    BattleManager& silent = Make({{"unrelated_key", "1"}}); // a present host, empty answers
    silent.GetRemoteConfig();
    EXPECT_EQ(silent.expList, exp);
    EXPECT_EQ(silent.coinGainDegreenList, coin);
    EXPECT_EQ(silent.maxExpBallIntervalList, maxBall);
    // An empty answer means that nothing was set, so it takes the default silently, whereas
    // malformed text takes the default and logs an error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(TuningTest, SingleValuesReachTheManagerAndBadOnesUseTheDefault) {
    BattleManager& b = Make({{RemoteHelper::GAP_TIME, "42.5"}, {RemoteHelper::GAP_COUNTER, "7"},
                             {RemoteHelper::BOSS_HP_MULTI, "three"}, {RemoteHelper::FIRE_SPEED_ADD_PARAMS, "2.5"}});
    b.GetRemoteConfig();
    EXPECT_FLOAT_EQ(manager->gapTime, 42.5f);
    EXPECT_EQ(manager->gapCounter, 7);
    // The expected number is parsed from the default text instead of being written out, so
    // retuning the defaults does not break this test. The text itself has to be a whole number for
    // std::stoi.
    const int defaultMulti = std::stoi(Remote().GetDefaultString(RemoteHelper::BOSS_HP_MULTI));
    EXPECT_EQ(manager->bossHpMulti, defaultMulti);
    EXPECT_EQ(manager->fireSpeedAddParams, std::stoi(Remote().GetDefaultString(RemoteHelper::FIRE_SPEED_ADD_PARAMS)));
    // One error each for "three" and "2.5". The fraction is refused outright for a whole-number
    // key, not cut to 2, while 42.5 is fine for the float gapTime.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TuningTest, RemoteValuesOutsideTheirRangeAreRefusedWithOneWarning) {
    BattleManager& reference = Make();
    reference.GetRemoteConfig();
    // A copy of the whole manager, so that its lists can be compared after each later Make() and
    // GetRemoteConfig().
    const BattleManager defaults = reference;
    // The single values live on the saved-state manager, not on BattleManager, so the copy above
    // does not hold them. The initialiser fills the fields by position: the three ints in this
    // order, then the float.
    const struct {
        int bossHpMulti, gapCounter, fireSpeedAddParams;
        float gapTime;
    } defaultSingles{manager->bossHpMulti, manager->gapCounter, manager->fireSpeedAddParams, manager->gapTime};
    // One bad entry refuses its whole list: [20, 100001] does not keep the 20. Order counts too:
    // [50, 20, 100] has every bound between 0 and 100 and ends at 100, yet is refused because 20
    // follows 50.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        // Floors: a target or a multiplier of 0 is a typing slip.
        {RemoteHelper::TOTAL_EXP, "[0]"},
        {RemoteHelper::TOTAL_EXP, "[40, -5]"},
        {RemoteHelper::DIFFCULT_DEGREEN, "[1.2, 0]"},
        {RemoteHelper::DIFFCULT_INTERAL, "[50, 20, 100]"},
        {RemoteHelper::PARENT_BALL_NUMBER, "[2, -1]"},
        {RemoteHelper::MIN_HP_DEGREEN, "[3, 0.5]"}, // the pair's maximum is below this minimum
        {RemoteHelper::BOSS_HP_MULTI, "0"},
        {RemoteHelper::GAP_COUNTER, "-4"},
        // Ceilings: each of these once paid millions of coins, queued a gigabyte of stones,
        // asked for a billion bullets or wrapped a boss's HP round to 1.
        {RemoteHelper::COIN_GAIN_DEGREEN, "[1.0, 2147483647]"},
        {RemoteHelper::FIRE_SPEED_ADD_PARAMS, "400000000"},
        {RemoteHelper::EXP_BALL_MAX_INTERVAL, "[6, 8, 10, 2000000000]"},
        {RemoteHelper::BOSS_HP_MULTI, "2000000000"},
        {RemoteHelper::TOTAL_EXP, "[20, 100001]"},
        {RemoteHelper::DIFFCULT_INTERAL, "[25, 50, 75, 101]"},
        {RemoteHelper::DIFFCULT_DEGREEN, "[0.04, 10.5]"},
        {RemoteHelper::MAX_HP_DEGREEN, "[1.6, 2.0, 2.4, 100.5]"},
        {RemoteHelper::ADJUST_DIFFCULTY_EXP_MIN_K, "[1.0, 10.5]"},
        {RemoteHelper::ADJUSt_DIFFCULTY_EXP_MAX_K, "[1.0, 3.4e38]"},
        {RemoteHelper::PARENT_BALL_NUMBER, "[1, 1001]"},
        {RemoteHelper::GAP_TIME, "86401"},
        {RemoteHelper::GAP_COUNTER, "1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Only one key is overridden in a row, so comparing the other lists and values as well
        // shows that a refusal does not spill over to its neighbours.
        BattleManager& b = Make({{c.key, c.text}});
        b.GetRemoteConfig();
        EXPECT_EQ(b.expList, defaults.expList);
        EXPECT_EQ(b.coinGainDegreenList, defaults.coinGainDegreenList);
        EXPECT_EQ(b.diffcultDegreenList, defaults.diffcultDegreenList);
        EXPECT_EQ(b.diffcultIntervalList, defaults.diffcultIntervalList);
        EXPECT_EQ(b.parentBallNumberList, defaults.parentBallNumberList);
        EXPECT_EQ(b.minHpDegreenList, defaults.minHpDegreenList);
        EXPECT_EQ(b.maxHpDegreenList, defaults.maxHpDegreenList);
        EXPECT_EQ(b.maxExpBallIntervalList, defaults.maxExpBallIntervalList);
        EXPECT_EQ(b.adJustExpMinList, defaults.adJustExpMinList);
        EXPECT_EQ(b.adJustExpMaxList, defaults.adJustExpMaxList);
        EXPECT_EQ(manager->bossHpMulti, defaultSingles.bossHpMulti);
        EXPECT_EQ(manager->gapCounter, defaultSingles.gapCounter);
        // Exact float equality is right here, since both sides come from the same default.
        EXPECT_EQ(manager->gapTime, defaultSingles.gapTime);
        EXPECT_EQ(manager->fireSpeedAddParams, defaultSingles.fireSpeedAddParams);
        // A readable number outside its range is a warning, while text that cannot be read as the
        // wanted type is an error. Hence 2000000000, which fits 32 bits, warns here, but
        // 9999999999 in the test above is an error.
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(errors.empty());
    }
    // The edges themselves are fine.
    BattleManager& low = Make({{RemoteHelper::TOTAL_EXP, "[1]"}, {RemoteHelper::GAP_COUNTER, "0"}, {RemoteHelper::DIFFCULT_INTERAL, "[0, 50, 50, 100]"}});
    low.GetRemoteConfig();
    EXPECT_EQ(low.expList.front(), 1);
    EXPECT_EQ(manager->gapCounter, 0);
    // Equal neighbours are allowed where falling ones are not: 50, 50 passes, 50, 20 does not. A
    // first bound of 0 is accepted as well.
    EXPECT_EQ(low.diffcultIntervalList, (std::vector<int>{0, 50, 50, 100}));
    EXPECT_TRUE(warnings.empty());
    BattleManager& high = Make({{RemoteHelper::TOTAL_EXP, "[100000]"},
                                {RemoteHelper::COIN_GAIN_DEGREEN, "[100]"},
                                {RemoteHelper::DIFFCULT_DEGREEN, "[10]"},
                                {RemoteHelper::MAX_HP_DEGREEN, "[100, 100, 100, 100]"},
                                {RemoteHelper::EXP_BALL_MAX_INTERVAL, "[1000, 1000, 1000, 1000]"},
                                {RemoteHelper::ADJUST_DIFFCULTY_EXP_MIN_K, "[10]"},
                                {RemoteHelper::PARENT_BALL_NUMBER, "[1000]"},
                                {RemoteHelper::GAP_TIME, "86400"},
                                {RemoteHelper::GAP_COUNTER, "1000"},
                                {RemoteHelper::BOSS_HP_MULTI, "100"},
                                {RemoteHelper::FIRE_SPEED_ADD_PARAMS, "100"}});
    // The ceilings are inclusive: 100000, 1000 and 86400 pass where 100001, 1001 and 86401 were
    // refused. The two maximum lists have four entries because they are paired with the default
    // minimums, and a maximum list shorter than its minimum is refused for its length.
    high.GetRemoteConfig();
    EXPECT_EQ(high.expList.front(), 100000);
    EXPECT_FLOAT_EQ(high.coinGainDegreenList.front(), 100.0f);
    EXPECT_FLOAT_EQ(high.diffcultDegreenList.front(), 10.0f);
    EXPECT_FLOAT_EQ(high.maxHpDegreenList.back(), 100.0f);
    EXPECT_EQ(high.maxExpBallIntervalList.back(), 1000);
    EXPECT_FLOAT_EQ(high.adJustExpMinList.front(), 10.0f);
    EXPECT_EQ(high.parentBallNumberList.front(), 1000);
    EXPECT_FLOAT_EQ(manager->gapTime, 86400.0f);
    EXPECT_EQ(manager->gapCounter, 1000);
    EXPECT_EQ(manager->bossHpMulti, 100);
    EXPECT_EQ(manager->fireSpeedAddParams, 100);
    EXPECT_TRUE(warnings.empty()) << (warnings.empty() ? std::string() : warnings.front());
}

// A plain TEST without the fixture, since ShortEscaped is static and needs no scene.
TEST(RemoteHelperLogTest, TheRemoteAnswerIsLoggedAsAShortEscapedPrefix) {
    EXPECT_EQ(RemoteHelper::ShortEscaped("[1,2]"), "[1,2]");
    // Each control byte becomes a backslash, an x and two lower-case hex digits, so a newline in a
    // remote answer cannot break the log line in two.
    EXPECT_EQ(RemoteHelper::ShortEscaped(std::string("a\nb\x01", 4)), "a\\x0ab\\x01");
    const std::string longText(200, '7');
    // At most 48 bytes of the input are kept, while the bracket gives its full length in bytes. In
    // the case below, 47 + 2 * 3 = 53; a cut at 48 would keep one byte of the first three-byte
    // letter, so it moves back to 47.
    EXPECT_EQ(RemoteHelper::ShortEscaped(longText), std::string(48, '7') + "... (200 bytes)");
    // A letter is never cut in half: 47 ASCII bytes and then a three-byte letter.
    EXPECT_EQ(RemoteHelper::ShortEscaped(std::string(47, 'x') + "关关"), std::string(47, 'x') + "... (53 bytes)");
}

TEST_F(TuningTest, BrokenDefaultsTextIsRefusedWithoutCrashing) {
    Make();
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"", false},
        {"[1, 2]", false},
        {"{\"total_exp\": ", false},
        {"{\"total_exp\": \"[5]\"}", true}, // usable, but 19 keys are missing: one error
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new helper for each row, so that no row can lean on defaults loaded by another.
        RemoteHelper helper;
        // No Make() runs inside the loop, so the captured errors have to be cleared by hand for
        // the count below to belong to this row alone.
        errors.clear();
        // Accepted means that the text is a readable object, not that it is complete: [1, 2] is
        // valid JSON but no object, while an object with a single key is taken.
        EXPECT_EQ(helper.LoadGameSettingFromText(c.text), c.accepted);
        // Empty text is refused silently; every other row logs exactly one error, and the 19
        // missing keys share one instead of logging 19.
        EXPECT_EQ(errors.size(), std::string(c.text).empty() ? 0u : 1u);
    }
}

} // namespace
