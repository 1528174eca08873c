// Notifications arrive after the step from a copied list, so handlers may destroy objects,
// switch colliders off or deactivate objects without upsetting the rest of the delivery.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

namespace {

// Three floating balls already inside a kinematic trigger zone when the first step runs,
// so all three contacts begin in the same step. Only the zone listens.
void ZoneWithBalls(Scene& s, EventLog* log, Recorder::Reaction react, EventLog* secondLog = nullptr,
                   EventLog* ballLog = nullptr) {
    GameObject& zone = Place(s, "Zone", {0.0f, 0.0f});
    zone.AddComponent<Rigidbody2D>(Kinematic());
    zone.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {6.0f, 2.0f}, .collider = {.isTrigger = true}});
    zone.AddComponent<Recorder>(log, std::move(react));
    if (secondLog) zone.AddComponent<Recorder>(secondLog);
    for (int i = 0; i < 3; ++i) {
        GameObject& ball = Place(s, "Ball" + std::to_string(i), {-2.0f + 2.0f * static_cast<float>(i), 0.0f});
        ball.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f});
        if (ballLog) ball.AddComponent<Recorder>(ballLog);
    }
}

} // namespace

TEST(ContactDeliveryTest, HandlerDestroyingTheOtherObjectStopsLaterNotificationsAboutIt) {
    EventLog first, second;
    auto app = MakeApp([&](Scene& s) {
        ZoneWithBalls(s, &first, [](Recorder&, Collider2D& other) { Destroy(other.GetGameObject()); }, &second);
    });
    RunFrames(*app, 3);
    EXPECT_EQ(first.size(), 3u) << "each ball is heard once";
    EXPECT_TRUE(second.empty()) << "the second listener comes after the ball was marked for destruction";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GameObject::Find("Ball" + std::to_string(i)), nullptr);
    RunFrames(*app, 5);
    EXPECT_EQ(first.size(), 3u);
}

TEST(ContactDeliveryTest, HandlerSwitchingItsColliderOffDropsThePendingRestUntilSwitchedOnAgain) {
    EventLog log;
    auto app = MakeApp([&](Scene& s) {
        ZoneWithBalls(s, &log, [](Recorder& self, Collider2D&) { self.GetGameObject().GetComponent<BoxCollider2D>()->SetEnabled(false); });
    });
    RunFrames(*app, 5);
    ASSERT_EQ(log.size(), 1u);
    auto* zone = GameObject::Find("Zone")->GetComponent<BoxCollider2D>();
    EXPECT_FALSE(zone->IsInWorld());
    zone->SetEnabled(true); // the balls never left: a fresh shape meets them all again
    RunFrames(*app, 1);
    EXPECT_EQ(log.size(), 2u) << "one new beginning, then the handler switches it off again";
}

TEST(ContactDeliveryTest, HandlerDeactivatingTheOtherObjectAsPoolsDo) {
    EventLog log; // zone and balls write to one log, so the order shows
    auto app = MakeApp([&](Scene& s) {
        ZoneWithBalls(s, &log, [](Recorder&, Collider2D& other) { other.GetGameObject().SetActive(false); }, nullptr,
                      &log);
    });
    RunFrames(*app, 3);
    for (int i = 0; i < 3; ++i) {
        const std::string ball = "Ball" + std::to_string(i);
        const auto zoneSide = std::find(log.begin(), log.end(), "Zone:trigger:" + ball);
        ASSERT_NE(zoneSide, log.end()) << ball;
        // The ball hears of the zone only when its side of the contact came first.
        EXPECT_EQ(std::find(zoneSide, log.end(), ball + ":trigger:Zone"), log.end()) << ball << " heard after it was put away";
        EXPECT_EQ(GameObject::Find(ball), nullptr) << "inactive objects are not found";
    }
    const size_t heard = log.size();
    RunFrames(*app, 3);
    EXPECT_EQ(log.size(), heard) << "deactivated balls left the world";
}

TEST(ContactDeliveryTest, SteppingFromAHandlerIsRefused) {
    EventLog log;
    bool stepped = true;
    int warnings = 0;
    auto app = MakeApp([&](Scene& s) {
        ZoneWithBalls(s, &log, [&](Recorder&, Collider2D&) { stepped = Physics2D::Simulate(0.02f); });
    });
    Log::SetListener([&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
    RunFrames(*app, 2);
    Log::SetListener({});
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(stepped);
    EXPECT_EQ(warnings, 3);
}
