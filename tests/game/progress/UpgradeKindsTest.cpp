// The upgrade kinds of UPGRADE_KINDS, each held against what its rules say: a step from a
// new player's value, the price growth on both sides of 24, the keys both are stored
// under, the log line and the exit report's fields; and a kind whose row names only its
// keys, as a kind added after the first four is loaded and saved.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/ManagerFixture.h"
#include "game/progress/UpgradeKindCases.h"
#include "game/progress/UpgradeKinds.h"
#include "support/LogCapture.h"

using engine::PlayerPrefs;
using game::GamePoorManager;
using game::UpgradeKindDef;

namespace test {
namespace {

using Expected = UpgradeKindCase;

const Expected* ExpectedFor(const UpgradeKindDef& kind) {
    for (const Expected& e : UPGRADE_KIND_CASES)
        if (e.operation == kind.operation) return &e;
    return nullptr;
}

float Value(const UpgradeKindDef& kind, GamePoorManager& m) { return kind.wholeValue ? static_cast<float>(m.*kind.wholeValue) : m.*kind.partValue; }

float StoredValue(const UpgradeKindDef& kind, std::string_view key) {
    return kind.wholeValue ? static_cast<float>(PlayerPrefs::GetInt(key, -1)) : PlayerPrefs::GetFloat(key, -1.0f);
}

class UpgradeKindsTest : public ManagerTest {};

TEST_F(UpgradeKindsTest, EveryKindStepsStoresLogsAndReportsAsItsRulesSay) {
    for (const UpgradeKindDef& kind : game::UPGRADE_KINDS) {
        SCOPED_TRACE(kind.operation);
        const Expected* e = ExpectedFor(kind);
        ASSERT_NE(e, nullptr) << "a kind without its expected case";

        auto& m = Make({.withPanels = true});
        LogCapture log(engine::ELogLevel::Info);
        EXPECT_FLOAT_EQ(Value(kind, m), e->start);
        m.playerCoinNumber = 100;
        m.multiDiffcult = 2.0f;
        m.Upgrade(kind, true);
        EXPECT_FLOAT_EQ(Value(kind, m), e->afterStep);
        EXPECT_EQ(m.*kind.price, e->priceAfterOne);
        EXPECT_EQ(m.playerCoinNumber, 99) << "the price before it grew";
        EXPECT_FLOAT_EQ(StoredValue(kind, e->valueKey), e->afterStep);
        EXPECT_EQ(PlayerPrefs::GetInt(e->priceKey, -1), e->priceAfterOne);
        EXPECT_FLOAT_EQ(m.multiDiffcult, 1.1f);
        EXPECT_EQ(audio->calls.back(), "PlayNormalSound upgrade");
        EXPECT_EQ(log.Count(engine::ELogLevel::Info, std::string(kind.operation) + " : "), e->logs ? 1 : 0) << log.Dump();

        // Below 24 the fixed step, from 24 eight percent; an advertisement pays for this one.
        m.*kind.price = 23;
        m.Upgrade(kind, false);
        EXPECT_EQ(m.*kind.price, e->priceAfter23);
        m.*kind.price = 24;
        m.Upgrade(kind, false);
        EXPECT_EQ(m.*kind.price, 25);
        EXPECT_EQ(m.playerCoinNumber, 99);

        nlohmann::json report;
        app->GetReport().Contribute(report);
        EXPECT_EQ(report["game"][e->reportPrice], 25);
        if (e->reportValue) {
            EXPECT_FLOAT_EQ(report["game"][e->reportValue].get<float>(), Value(kind, m));
        }
    }
}

// A kind added after the first four has no loaders of its own: LoadAll and SaveAll take it
// from its row's keys, through these. This made-up row borrows the offline gain's fields under keys of its
// own, so the real keys show whether anything strayed to them.
constexpr game::saved::FloatKey TEST_VALUE{.name = "TestKindValue", .fallback = 1.0f, .lo = 0.1f, .hi = 5.0f};
constexpr game::saved::IntKey TEST_PRICE{.name = "TestKindCoser", .fallback = 1, .lo = 1};
constexpr UpgradeKindDef TEST_KIND{
    .operation = "TestKindUp",
    .partValue = &GamePoorManager::offLineCoinGainDegreen,
    .partKey = &TEST_VALUE,
    .price = &GamePoorManager::offLineUpCoser,
    .priceKey = &TEST_PRICE,
    .priceStepBelow = 4,
    .look = {},
};

TEST_F(UpgradeKindsTest, AKindWithoutLoadersOfItsOwnIsLoadedClampedAndSavedFromItsKeys) {
    auto& m = Make({.seed = [] {
        PlayerPrefs::SetFloat(TEST_VALUE.name, 9.0f);
        PlayerPrefs::SetInt(TEST_PRICE.name, 7);
    }});
    LogCapture log;
    game::LoadUpgrade(m, TEST_KIND);
    EXPECT_FLOAT_EQ(m.offLineCoinGainDegreen, 5.0f) << "clamped to the key's range";
    EXPECT_EQ(log.Count(engine::ELogLevel::Warning, "TestKindValue"), 1);
    EXPECT_EQ(m.offLineUpCoser, 7);

    m.playerCoinNumber = 10;
    m.Upgrade(TEST_KIND, true);
    EXPECT_EQ(m.playerCoinNumber, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(TEST_PRICE.name, -1), 11);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(TEST_VALUE.name, -1.0f), 5.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(game::saved::OFF_LINE_UP_COSER.name, -1), 1) << "the real offline price is not written";
}

} // namespace
} // namespace test
