// Filters decide which pairs touch; either side can refuse, and a change takes effect at
// the next step.

#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

namespace {
// Each category is a single bit, and mask 0x0003 accepts bits 0x0001 and 0x0002 but not 0x0004. So
// LONER accepts LOW, while LOW refuses LONER, because 0x0004 & 0x0003 is 0.
constexpr CollisionFilter2D LOW{.category = 0x0001, .mask = 0x0003};
constexpr CollisionFilter2D HIGH{.category = 0x0002, .mask = 0x0003};
constexpr CollisionFilter2D LONER{.category = 0x0004, .mask = 0x0003};
} // namespace

TEST(CollisionFilterTest, APairTouchesOnlyWhenEachSideListsTheOther) {
    struct Case {
        CollisionFilter2D floor, ball;
        bool touches;
    };
    const Case cases[] = {
        {LOW, HIGH, true},
        {LOW, LOW, true},
        {LOW, LONER, false},  // the ball lists the floor, the floor refuses the ball
        {LONER, LOW, false},  // the other way round
        {CollisionFilter2D{}, CollisionFilter2D{.mask = 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor.category << "/" << c.floor.mask << ", ball "
                                        << c.ball.category << "/" << c.ball.mask);
        EventLog log;
        auto app = MakeApp([&](Scene& s) {
            Floor(s, -5.0f, &log).GetComponent<BoxCollider2D>()->SetFilter(c.floor);
            GameObject& ball = Place(s, "Ball", {0.0f, -4.0f});
            ball.AddComponent<Rigidbody2D>(Dynamic());
            ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.collider = {.filter = c.ball}});
        });
        RunFrames(*app, 60);
        // The recorder sits on the floor alone, so one landing writes one line rather than one per
        // side.
        EXPECT_EQ(log.size(), c.touches ? 1u : 0u);
        const float y = GameObject::Find("Ball")->GetTransform().Position().y;
        // With the floor's top at -5, a resting ball has its centre at -4.5. Unhindered, 60 frames
        // (about 1.33 s) drop it more than 8 units, far beyond the -6 limit.
        if (c.touches) EXPECT_NEAR(y, -4.5f, 0.05f);
        else EXPECT_LT(y, -6.0f) << "fell through";
    }
}

TEST(CollisionFilterTest, ChangingTheFilterOfABallAtRestLetsItSinkAndChangingItBackLandsItAgain) {
    EventLog log;
    CircleCollider2D* ball = nullptr;
    auto app = MakeApp([&](Scene& s) {
        Floor(s, -5.0f, &log).GetComponent<BoxCollider2D>()->SetFilter(LOW);
        GameObject& o = Place(s, "Ball", {0.0f, -4.0f});
        o.AddComponent<Rigidbody2D>(Dynamic());
        ball = &o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.collider = {.filter = HIGH}});
    });
    RunFrames(*app, 60);
    ASSERT_EQ(log.size(), 1u);

    ball->SetFilter(LONER);
    // Kept short on purpose: a third of a second of free fall is about 0.55 units, which puts the
    // centre near -5.05. The ball still overlaps the floor, which spans -6 to -5, so restoring the
    // filter can push it out again. A much longer run would drop it out below.
    RunFrames(*app, 15);
    const float sunk = ball->GetTransform().Position().y;
    EXPECT_LT(sunk, -4.6f) << "sinks into the floor it no longer meets";

    ball->SetFilter(HIGH);
    RunFrames(*app, 60);
    EXPECT_EQ(log.size(), 2u) << "meeting the floor again is a new contact";
    EXPECT_GT(ball->GetTransform().Position().y, sunk) << "pushed back out";
}
