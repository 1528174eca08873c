// The frame-time distribution of the exit report.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/app/FrameTimes.h"

using namespace engine;

TEST(FrameTimesTest, PercentilesBudgetAndMaximum) {
    FrameTimes t(16.0);
    // 100 frames: 1 ms … 100 ms, added out of order.
    for (int i = 100; i >= 1; --i) t.Add(i);
    struct Case { double percent; double expected; } cases[] = {
        {50, 50.0}, {90, 90.0}, {99, 99.0}, {100, 100.0}, {0, 1.0}, {1, 1.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(t.Percentile(c.percent), c.expected, FrameTimes::BUCKET_MS * 1.01) << c.percent;
    EXPECT_EQ(t.Count(), 100);
    EXPECT_EQ(t.OverBudget(), 84); // 17 … 100 ms; a frame of exactly 16 ms is within the budget
    EXPECT_DOUBLE_EQ(t.Max(), 100.0);
}

TEST(FrameTimesTest, EdgesOfTheHistogram) {
    FrameTimes empty(16.0);
    EXPECT_EQ(empty.Percentile(50), 0.0);
    EXPECT_EQ(empty.ToJson()["count"], 0);

    FrameTimes t(16.0);
    t.Add(2000.0); // past the last bucket: counted there, the maximum stays exact
    t.Add(-1.0);   // a clock that stepped back counts as an instant frame
    t.Add(0.004);
    EXPECT_DOUBLE_EQ(t.Max(), 2000.0);
    EXPECT_DOUBLE_EQ(t.Percentile(100), 2000.0);
    EXPECT_NEAR(t.Percentile(50), 0.01, 1e-9); // the upper edge of the first bucket
    EXPECT_EQ(t.OverBudget(), 1);
    const nlohmann::json j = t.ToJson();
    EXPECT_EQ(j["count"], 3);
    EXPECT_EQ(j["max"], 2000.0);
    EXPECT_EQ(j["budget"], 16.0);
}
