// Building a level from the tuning and the fixed maps, the interval selection, and stone HP.

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/TuningFixture.h"

namespace {

using game::BattleManager;
using game::EStoneSizeType;
using game::ELevelType;
using game::LevelModel;
using game::LevelModelDef;
using test::TuningTest;

// The queue keeps the order of the map, and its weights add up to the level's total: 1 + 4 + 1 + 4
// + 1 + 2 + 8 = 21. The configuration is read first and the level set next, because
// CaculateLevelData() builds from both.
TEST_F(TuningTest, LevelThreeFillsTheMapQueueInMapOrder) {
    BattleManager& b = Make();
    b.GetRemoteConfig();
    AtLevel(3);
    b.CaculateLevelData();
    EXPECT_EQ(b.currentLevelModel->MTotalExp(), 21);
    using S = EStoneSizeType;
    EXPECT_EQ(std::vector<S>(b.lowMapStones.begin(), b.lowMapStones.end()),
              (std::vector<S>{S::E_Small, S::E_Large, S::E_Small, S::E_Large, S::E_Small, S::E_Center, S::E_Huge}));
}

// Up to level 15 the total comes from a fixed map, and from 16 on from expList at index level / 5.
// Levels 16 and 19 both take entry 3, and level 20 moves on to entry 4. Deaths change neither the
// early levels nor those of the list.
TEST_F(TuningTest, TotalWeightFollowsLevelDeathsAndKind) {
    const struct {
        int level;
        int deaths;
        ELevelType type;
        int total; // from level 16: the default expList, entry level / 5
    } cases[] = {
        {1, 0, ELevelType::Normal, 5},
        {4, 5, ELevelType::Normal, 20},   // below 5 the map holds whatever the deaths
        {7, 1, ELevelType::Normal, 26},
        {15, 0, ELevelType::Brask, 33},
        {4, 0, ELevelType::Boss, 26},     // early boss levels use map 6
        {6, 0, ELevelType::Boss, 26},
        {8, 0, ELevelType::Boss, 29},     // past 6 a boss level plays its own map
        {16, 0, ELevelType::Normal, 34},  // the first level of the list
        {19, 0, ELevelType::Normal, 34},
        {20, 0, ELevelType::Normal, 36},
        {24, 3, ELevelType::Normal, 36},
        {9000, 0, ELevelType::Normal, 60}, // past the list its last entry repeats
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BattleManager& b = Make();
        b.GetRemoteConfig();
        AtLevel(c.level, c.deaths, c.type);
        b.CaculateLevelData();
        EXPECT_EQ(b.currentLevelModel->MTotalExp(), c.total);
        EXPECT_EQ(b.currentLevelModel->LevelType(), c.type);
    }
    // Running past the end of the list at level 9000 is an ordinary case, so it must not log a
    // warning.
    EXPECT_TRUE(warnings.empty());
}

// With two deaths level 7 no longer gives its usual 26 but one of three lighter maps, picked by
// the random generator. Forty fixed seeds make the run repeatable and are enough to meet all
// three. The maps differ in weight only, as each still queues seven stones.
TEST_F(TuningTest, TwoDeathsOnALaterLevelDrawOneOfTheReducedMaps) {
    std::set<int> totals;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        BattleManager& b = Make({}, seed);
        b.GetRemoteConfig();
        AtLevel(7, 2);
        b.CaculateLevelData();
        totals.insert(b.currentLevelModel->MTotalExp());
        EXPECT_EQ(b.lowMapStones.size(), 7u);
    }
    EXPECT_EQ(totals, (std::set<int>{22, 24, 25}));
}

TEST_F(TuningTest, HpScaleAndReliefComeFromTheManagerAtBuildTime) {
    BattleManager& b = Make({{game::RemoteHelper::DIFFCULT_DEGREEN, "[0.5, 2.0]"}});
    b.GetRemoteConfig();
    AtLevel(7);
    manager->multiDiffcult = 1.21f;
    manager->reduceDiffcultyHpParam = 0.5f;
    b.CaculateLevelData();
    // The model took its copy of the relief when it was built. If it read the manager again, the
    // lower end below would be 0.8 * 0.1 = 0.08 instead of 0.4.
    manager->reduceDiffcultyHpParam = 0.1f; // later changes do not reach a built model
    LevelModel& model = *b.currentLevelModel;
    // The manager's factor is multiplied by the remote entry used for this level: 1.21 * 2.0 =
    // 2.42.
    EXPECT_FLOAT_EQ(model.MDiffcultDegreen(), 2.42f);
    model.FlushData(0);
    // The default HP range of the first interval is 0.8 to 1.6; the relief scales both ends.
    EXPECT_FLOAT_EQ(model.MinHpX(), 0.4f);
    EXPECT_FLOAT_EQ(model.MaxHpY(), 0.8f);
}

// The bounds are percentages of the total weight and belong to the lower interval: 30% of 20 is 6,
// so 6 broken still selects interval 0 and 7 selects interval 1. Weights beyond the total stay in
// the last interval and negative ones in the first. The HP lists hold a different number per
// interval, so the values read back prove which entry was used.
TEST(LevelModelTest, BrokenWeightSelectsTheFirstIntervalWhoseBoundIsReached) {
    LevelModel model(LevelModelDef{
        .totalExp = 20,
        .expInterval = {30, 60, 100},
        .minHpDegreen = {1, 2, 3},
        .maxHpDegreen = {4, 5, 6},
        .minExpBallInterval = {1, 2, 3},
        .maxExpBallInterval = {4, 5, 6},
        .parentBallNumber = {1, 1, 1},
        .coinGainDegreen = {1, 1, 1},
    });
    const struct {
        int broken;
        int interval;
    } cases[] = {{0, 0}, {5, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {20, 2}, {400, 2}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken);
        model.FlushData(c.broken);
        EXPECT_EQ(model.SelectedInterval(), c.interval);
        EXPECT_FLOAT_EQ(model.MinHpX(), static_cast<float>(c.interval + 1));
        EXPECT_FLOAT_EQ(model.MaxHpY(), static_cast<float>(c.interval + 4));
    }
}

// Each end is its interval entry times its own relief and adjustment, cut to a whole number and
// then raised to at least 1. The last row would give 9e30, far beyond an int, and is held at
// 2000000000.
TEST(LevelModelTest, LiveWeightRangeTruncatesAndNeverDropsBelowOne) {
    const struct {
        float reliefMin, adjustMin;
        int minBall;
        float reliefMax, adjustMax;
        int maxBall;
        int expectMin, expectMax;
    } cases[] = {
        {1.0f, 1.0f, 3, 1.0f, 1.0f, 8, 3, 8},
        {0.9f, 1.3f, 3, 0.9f, 1.7f, 8, 3, 12},   // 3.51 → 3, 12.24 → 12
        {0.9f, 1.3f, 3, 0.7f, 1.7f, 8, 3, 9},    // each end its own relief: 3.51 → 3, 9.52 → 9
        {0.5f, 1.0f, 1, 0.1f, 1.0f, 8, 1, 1},    // 0.5 and 0.8 both become 1
        {1.0f, 1.0f, 0, 1.0f, 1.0f, 0, 1, 1},
        {1.0f, 1e30f, 9, 1.0f, 1e30f, 9, 2000000000, 2000000000},
    };
    for (const auto& c : cases) {
        LevelModel model(LevelModelDef{
            .totalExp = 10, .adjustExpMinK = c.adjustMin, .adjustExpMaxK = c.adjustMax, .expInterval = {100},
            .minHpDegreen = {1}, .maxHpDegreen = {1}, .minExpBallInterval = {c.minBall}, .maxExpBallInterval = {c.maxBall},
            .parentBallNumber = {1}, .coinGainDegreen = {1}, .reduceDiffcultExpMin = c.reliefMin, .reduceDiffcultExpMax = c.reliefMax,
        });
        model.FlushData(0);
        EXPECT_EQ(model.MinExpBall(), c.expectMin);
        EXPECT_EQ(model.MaxExpBall(), c.expectMax);
    }
}

// With a total of 10 the first bound is 5, so from 6 broken on the second interval is selected and
// the one-entry HP lists are too short. The live-weight lists do have a second entry, which is why
// the maximum is 6.
TEST(LevelModelTest, IntervalListsTooShortUseTheirLastEntryWithOneWarning) {
    int warningLines = 0;
    engine::Log::SetListener([&](engine::ELogLevel level, std::string_view) { warningLines += level == engine::ELogLevel::Warning; });
    LevelModel model(LevelModelDef{
        .totalExp = 10, .expInterval = {50, 100}, .minHpDegreen = {1.5f}, .maxHpDegreen = {2.5f},
        .minExpBallInterval = {2, 3}, .maxExpBallInterval = {5, 6}, .parentBallNumber = {1, 2}, .coinGainDegreen = {},
    });
    // The model is flushed many times with the same short lists, so a warning on each flush would
    // push the count far above three.
    for (int broken = 0; broken <= 10; ++broken) model.FlushData(broken);
    // The listener refers to a local variable and must be removed before the test returns.
    engine::Log::SetListener({});
    EXPECT_FLOAT_EQ(model.MinHpX(), 1.5f);
    EXPECT_FLOAT_EQ(model.MaxHpY(), 2.5f);
    EXPECT_EQ(model.MaxExpBall(), 6);
    EXPECT_FLOAT_EQ(model.CoinGainDegreen(), 1.0f); // an empty list answers neutrally
    EXPECT_EQ(warningLines, 3);                     // min, max, coin: once each
}

// Every GetMapHp() call uses up one entry, and mapReadIndex stops at the end of the table. Level 2
// has six entries, so the last three of its nine reads repeat the final 2 and the index stays at
// 6.
TEST_F(TuningTest, MapHpFollowsTheTableThenRepeatsItsLastEntry) {
    const struct {
        int level;
        std::vector<int> hp;
        int readIndexAfter;
    } cases[] = {
        {2, {1, 2, 2, 1, 2, 2, 2, 2, 2}, 6},
        {5, {5, 5, 8, 6, 7, 4, 6, 6}, 7},
        {8, {1, 1, 1}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BattleManager& b = Make();
        AtLevel(c.level);
        std::vector<int> got;
        for (size_t i = 0; i < c.hp.size(); ++i) got.push_back(b.GetMapHp());
        EXPECT_EQ(got, c.hp);
        EXPECT_EQ(b.mapReadIndex, c.readIndexAfter);
    }
}

// The hurt, raised to the level from level 5 on, is multiplied by the scale and by a factor
// between lo and hi, then cut to a whole number and increased by 1. For level 10, 10 * 0.5 = 5
// gives a range of 5 to 15 and so 6 to 16 HP. The result never falls below 1 and is held at
// 2000000000 when the product outgrows an int.
TEST_F(TuningTest, RandomHpRangeRaisesTheHurtToTheLevelFromLevelFive) {
    const struct {
        int level;
        float hurt, degree, lo, hi;
        int low, high; // inclusive bounds of the HP drawn
    } cases[] = {
        {9, 6.0f, 1.0f, 2.0f, 2.0f, 19, 19},   // h raised to 9: trunc(18) + 1
        {9, 12.0f, 1.0f, 2.0f, 2.0f, 25, 25},  // already above the level
        {4, 2.0f, 1.0f, 2.0f, 2.0f, 5, 5},     // below 5 the hurt is kept
        {5, 3.0f, 1.0f, 2.0f, 3.0f, 11, 16},   // from 5 on it is raised: h 5, range 10 to 15
        {10, 10.0f, 0.5f, 1.0f, 3.0f, 6, 16},
        {7, 7.0f, -1.0f, 1.0f, 2.0f, 1, 1},    // a negative remote scale still gives 1 HP
        {7, 7.0f, 1e30f, 1e30f, 1e30f, 2000000000, 2000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BattleManager& b = Make();
        AtLevel(c.level);
        // Starting from the opposite extremes lets the first draw replace both values.
        int seenLow = INT32_MAX, seenHigh = INT32_MIN;
        for (int i = 0; i < 400; ++i) {
            const int hp = b.GetRandomHp(c.hurt, c.degree, c.lo, c.hi);
            seenLow = std::min(seenLow, hp);
            seenHigh = std::max(seenHigh, hp);
        }
        // 400 draws reach within one of both ends of the range, and never beyond it.
        EXPECT_GE(seenLow, c.low);
        EXPECT_LE(seenLow, c.low + 1);
        EXPECT_LE(seenHigh, c.high);
        EXPECT_GE(seenHigh, c.high - 1);
    }
}

} // namespace
