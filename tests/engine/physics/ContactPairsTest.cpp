// Every kind of contact the game relies on reports its beginning exactly once, on both
// sides, and nothing more while the two keep overlapping.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixtures.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

namespace {

// A stone sliding in: kinematic, main collider off, the "Damage-Trigger" child listening.
GameObject& SlidingStone(Scene& s, Vec2 at, Vec2 velocity, EventLog* log) {
    GameObject& stone = Place(s, "Stone", at);
    stone.AddComponent<Rigidbody2D>(Kinematic(velocity));
    // The stone keeps a recorder although its own collider is off, so a contact wrongly reported
    // through that collider would appear as an extra "Stone:" line.
    stone.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f}).SetEnabled(false);
    stone.AddComponent<Recorder>(log);
    // The child gets no body of its own and is carried by the stone's kinematic one. It logs under
    // its own name, which is why the cases expect "Damage-Trigger" and not "Stone".
    GameObject& trigger = s.CreateObject("Damage-Trigger", &stone.GetTransform());
    trigger.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f, .collider = {.isTrigger = true}});
    trigger.AddComponent<Recorder>(log);
    return stone;
}

GameObject& Car(Scene& s, Vec2 at, EventLog* log) {
    GameObject& car = Place(s, "Car", at);
    car.SetTag("Player");
    car.AddComponent<Rigidbody2D>(Kinematic());
    car.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 1.0f}, .collider = {.isTrigger = true}});
    car.AddComponent<Recorder>(log);
    return car;
}

GameObject& FreeBall(Scene& s, const std::string& name, Vec2 at, float radius, EventLog* log) {
    GameObject& ball = Place(s, name, at);
    ball.AddComponent<Rigidbody2D>(Dynamic());
    ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    ball.AddComponent<Recorder>(log);
    return ball;
}

// Built without a body, so the caller decides how it moves: add a Rigidbody2D, add a Mover, or
// leave it static.
GameObject& BulletTrigger(Scene& s, Vec2 at, EventLog* log) {
    GameObject& bullet = Place(s, "Bullet", at);
    bullet.SetTag("Bullet");
    bullet.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.1f, 0.3f}, .collider = {.isTrigger = true}});
    bullet.AddComponent<Recorder>(log);
    return bullet;
}

// One scene and the notifications it must produce. The frame count has to cover the first touch
// plus some time afterwards, or a repeated report would go unseen.
struct PairCase {
    const char* what;
    std::function<void(Scene&, EventLog*)> build;
    int frames;
    std::vector<std::string> expected; // in any order, each exactly as often as listed
};

// Takes a copy, so the caller's log keeps its order. Sorting keeps duplicates, so a notification
// that arrives twice still fails the comparison.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(ContactPairsTest, EachPairTheGameUsesReportsItsBeginningOnceOnBothSides) {
    const std::vector<PairCase> cases = {
        {"a dynamic stone lands on the floor and comes to rest",
         [](Scene& s, EventLog* log) {
             Floor(s, -5.0f, log);
             // The ball's lower edge starts 1 unit above the floor and lands after about 0.45 s,
             // some 20 frames. The other 100 frames check that resting contact adds nothing.
             FreeBall(s, "Stone", {0.0f, -3.5f}, 0.5f, log);
         },
         120, {"Floor:collision:Stone", "Stone:collision:Floor"}},
        {"a kinematic bullet flies through a sliding stone's child trigger",
         [](Scene& s, EventLog* log) {
             SlidingStone(s, {0.0f, 0.0f}, {}, log);
             // At 2 units per second for 100 frames (about 2.2 s) the bullet goes from y = -2 to
             // about 2.4, entering and fully leaving the trigger, which spans -0.5 to 0.5. Leaving
             // must add no line either.
             BulletTrigger(s, {0.0f, -2.0f}, log).AddComponent<Rigidbody2D>(Kinematic({0.0f, 2.0f}));
         },
         100, {"Bullet:trigger:Damage-Trigger", "Damage-Trigger:trigger:Bullet"}},
        {"a bullet without a body, moved by code, flies through a sliding stone's child trigger",
         [](Scene& s, EventLog* log) {
             SlidingStone(s, {0.0f, 0.0f}, {}, log);
             // 80 frames of 0.05 make 4 units, from y = -2 to 2. Only the transform is changed
             // here, so the contact depends on the step picking up moves made by game code.
             BulletTrigger(s, {0.0f, -2.0f}, log).AddComponent<Mover>(Vec2{0.0f, 0.05f});
         },
         80, {"Bullet:trigger:Damage-Trigger", "Damage-Trigger:trigger:Bullet"}},
        {"a free stone drops through the car's trigger",
         [](Scene& s, EventLog* log) {
             Car(s, {0.0f, -4.0f}, log);
             FreeBall(s, "Stone", {0.0f, -2.0f}, 0.5f, log);
         },
         60, {"Car:trigger:Stone", "Stone:trigger:Car"}},
        {"a coin comes to rest on the floor inside the car's trigger",
         [](Scene& s, EventLog* log) {
             Floor(s, -5.0f, log);
             // The car's box spans y from -4.9 to -3.9, leaving 0.1 above the floor. The coin
             // rests with its centre at -4.8 and its top at -4.6, so it overlaps the trigger while
             // touching the floor.
             Car(s, {0.0f, -4.4f}, log); // clear of the floor, low enough to hold the coin
             FreeBall(s, "Coin", {0.0f, -3.0f}, 0.2f, log).SetTag("Coin");
         },
         120, {"Car:trigger:Coin", "Coin:collision:Floor", "Coin:trigger:Car", "Floor:collision:Coin"}},
        {"a sliding stone's child trigger reaches the car, both kinematic",
         [](Scene& s, EventLog* log) {
             Car(s, {0.0f, -4.0f}, log);
             // The gap between the stone's edge at x = -2.5 and the car's at -1 closes at 2 units
             // per second, so they meet after 0.75 s, about frame 34. They still overlap when the
             // run ends at frame 60.
             SlidingStone(s, {-3.0f, -4.0f}, {2.0f, 0.0f}, log);
         },
         60, {"Car:trigger:Damage-Trigger", "Damage-Trigger:trigger:Car"}},
        {"two solid kinematic bodies pass through each other silently",
         [](Scene& s, EventLog* log) {
             GameObject& a = Place(s, "A", {-2.0f, 0.0f});
             a.AddComponent<Rigidbody2D>(Kinematic({2.0f, 0.0f}));
             a.AddComponent<BoxCollider2D>();
             a.AddComponent<Recorder>(log);
             // The wall has no body, while A travels about 2.7 units, from x = -2 past the wall's
             // centre. Neither collider is a trigger, so an overlap has nothing to report.
             GameObject& wall = Place(s, "Wall", {0.0f, 0.0f});
             wall.AddComponent<BoxCollider2D>();
             wall.AddComponent<Recorder>(log);
         },
         60, {}},
        {"a static trigger next to a static collider stays silent",
         [](Scene& s, EventLog* log) {
             BulletTrigger(s, {0.0f, 0.0f}, log);
             // The two do overlap: the floor's top is at 0.1 and the bullet spans -0.15 to 0.15.
             // The silence comes from neither having a body, not from distance.
             Floor(s, 0.1f, log);
         },
         10, {}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.what);
        EventLog log;
        // A fresh app and log for each case keep contacts of one scene out of the next.
        auto app = MakeApp([&](Scene& s) { c.build(s, &log); });
        RunFrames(*app, c.frames);
        EXPECT_EQ(Sorted(log), Sorted(c.expected));
    }
}

TEST(ContactPairsTest, BouncyStoneReportsEveryFloorContactWithPointAndNormal) {
    EventLog log;
    Recorder* stoneRecorder = nullptr;
    Vec2 velocityInHandler{};
    auto app = MakeApp([&](Scene& s) {
        Floor(s, -5.0f);
        // Placed off the floor's centre, so the contact's x of 1 cannot be mistaken for the
        // floor's own position, x = 0.
        GameObject& stone = Place(s, "Stone", {1.0f, -3.0f});
        stone.AddComponent<Rigidbody2D>(Dynamic());
        stone.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f, .collider = {.material = {.bounciness = 1.0f}}});
        // The handler writes to a local of the test by reference. That local and the log are
        // declared before the app, so they outlive the recorder that uses them.
        stoneRecorder = &stone.AddComponent<Recorder>(&log, [&](Recorder& self, Collider2D&) {
            velocityInHandler = self.GetGameObject().GetComponent<Rigidbody2D>()->Velocity();
        });
    });
    // Impact comes at about 0.55 s with a speed near 5.4, and the bounce then takes about 1.1 s to
    // come down again. The second landing is therefore near frame 75: after these 40 frames, but
    // within the 60 that follow.
    RunFrames(*app, 40); // falls 1.5 units: about 0.55 s
    ASSERT_EQ(log, (EventLog{"Stone:collision:Floor"}));
    EXPECT_NEAR(stoneRecorder->last.point.x, 1.0f, 1e-3f);
    EXPECT_NEAR(stoneRecorder->last.point.y, -5.0f, 0.05f);
    EXPECT_NEAR(stoneRecorder->last.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(stoneRecorder->last.normal.y, 1.0f, 1e-4f) << "points from the floor toward the stone";
    // The relative velocity is the other side's minus the stone's own: 0 - (-5.4) gives about
    // +5.4, so the sign is positive although the stone was falling.
    EXPECT_GT(stoneRecorder->lastRelative.y, 4.0f) << "the floor approaches the falling stone from below";
    EXPECT_GT(velocityInHandler.y, 4.0f) << "the handler runs after the step that bounced it";
    RunFrames(*app, 60);
    EXPECT_EQ(log.size(), 2u) << "a second landing is a new contact";
}
