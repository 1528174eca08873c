// The host's result text: field 1 is the placement, whatever else the text holds.

#include <gtest/gtest.h>

#include <string>

#include "game/platform/HostResultText.h"
#include "game/platform/PendingReward.h"

namespace {

struct Case {
    const char* text;
    bool empty;
    const char* placement;
    bool forRevival;
};

TEST(HostResultTextTest, FieldOneIsThePlacement) {
    const Case cases[] = {
        {"", true, "", false},
        {"REWARD_REVIVAL", false, "", false},                 // no comma: no placement
        {"sim,REWARD_REVIVAL", false, "REWARD_REVIVAL", true},
        {"ok,REWARD_REVIVAL,7,extra", false, "REWARD_REVIVAL", true}, // extra fields are not read
        {",REWARD_REVIVAL", false, "REWARD_REVIVAL", true},   // field 0 may be empty
        {"sim,", false, "", false},                           // an empty field 1 names nothing
        {"sim,REWARD_LOSE_COIN", false, "REWARD_LOSE_COIN", false},
        {"sim, REWARD_REVIVAL", false, " REWARD_REVIVAL", false}, // compared exactly
        {"REWARD_REVIVAL,sim", false, "sim", false},          // field 0 is never the placement
    };
    for (const Case& c : cases) {
        const game::HostResultText result(c.text);
        EXPECT_EQ(result.Empty(), c.empty) << c.text;
        EXPECT_EQ(result.Placement(), c.placement) << c.text;
        EXPECT_EQ(result.IsFor("REWARD_REVIVAL"), c.forRevival) << c.text;
    }
}

TEST(HostResultTextTest, APendingRewardIsRedeemedOncePerRequest) {
    game::PendingReward reward;
    EXPECT_FALSE(reward.Redeem()) << "a finished message nobody asked for";
    reward.Ask();
    EXPECT_TRUE(reward.Redeem());
    EXPECT_FALSE(reward.Redeem()) << "a second finished message for one advertisement";
    reward.Ask();
    reward.Cancel();
    EXPECT_FALSE(reward.Redeem()) << "the offer closed before the message came";
}

} // namespace
