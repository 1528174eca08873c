// Subscriptions end with their owner, and a round sees the list as it began.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(EventTest, DeadOwnersAreSkippedAndLeaversDuringARoundAreNotCalled) {
    engine::Event<> n;
    std::vector<int> calls;
    auto owner = std::make_unique<engine::Object>();
    n.Subscribe(owner.get(), [&] { calls.push_back(1); });
    engine::Event<>::Id fourth = 0;
    n.Subscribe(nullptr, [&] { calls.push_back(2); n.Unsubscribe(fourth); });
    n.Subscribe(nullptr, [&] { calls.push_back(3); });
    fourth = n.Subscribe(nullptr, [&] { calls.push_back(4); });

    n.Raise(); // 2 removes 4 before its turn
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

    calls.clear();
    owner.reset();
    n.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    EXPECT_EQ(n.Count(), 2);

    engine::Event<> copy = n; // a copied owner starts with no subscribers
    EXPECT_EQ(copy.Count(), 0);
}

TEST(EventTest, ArgumentsReachEverySubscriberAndOneJoiningDuringARoundWaitsForTheNext) {
    engine::Event<int, const char*> e;
    std::vector<int> seen;
    e.Subscribe(nullptr, [&](int v, const char*) {
        seen.push_back(v);
        if (seen.size() == 1) e.Subscribe(nullptr, [&](int w, const char*) { seen.push_back(100 + w); });
    });
    e.Raise(1, "a");
    e.Raise(2, "b");
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
}

} // namespace
