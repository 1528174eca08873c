// The listener list the upgrade buttons and the boss panel join.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/progress/Notification.h"

namespace {

TEST(NotificationTest, DeadOwnersAreSkippedAndLeaversDuringARoundAreNotCalled) {
    game::Notification n;
    std::vector<int> calls;
    auto owner = std::make_unique<engine::Object>();
    n.Add(owner.get(), [&] { calls.push_back(1); });
    game::Notification::Id fourth = 0;
    n.Add(nullptr, [&] { calls.push_back(2); n.Remove(fourth); });
    n.Add(nullptr, [&] { calls.push_back(3); });
    fourth = n.Add(nullptr, [&] { calls.push_back(4); });

    n.Invoke(); // 2 removes 4 before its turn
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

    calls.clear();
    owner.reset();
    n.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    EXPECT_EQ(n.Count(), 2);

    game::Notification copy = n; // a copied manager starts with no listeners
    EXPECT_EQ(copy.Count(), 0);
}

} // namespace
