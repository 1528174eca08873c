// The battle field's layers, played out with real bodies: who pushes whom and who hears of
// whom.

#include "game/CollisionLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestApp.h"

using namespace engine;
namespace layers = game::layers;

namespace {

using EventLog = std::vector<std::string>;

// Writes "<own object>:<trigger|collision>:<other object>" for every notification.
class Recorder : public Cloneable<Recorder, Component>, public ContactListener2D {
public:
    // The log is borrowed, not owned. It has to outlive the scene, which is why the tests declare
    // it before the app.
    explicit Recorder(EventLog* log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log_->push_back(GetGameObject().Name() + ":trigger:" + other.GetGameObject().Name());
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        log_->push_back(GetGameObject().Name() + ":collision:" + c.GetGameObject().Name());
    }

private:
    EventLog* log_;
};

// Gives the object a recorder under its own name, so each side of a contact writes its own line
// and one touch between two placed objects yields two entries.
GameObject& Place(Scene& s, const std::string& name, Vec2 at, EventLog* log) {
    GameObject& o = s.CreateObject(name);
    o.GetTransform().SetPosition(Vec3(at));
    o.AddComponent<Recorder>(log);
    return o;
}

GameObject& Floor(Scene& s, EventLog* log) {
    GameObject& o = Place(s, "Floor", {0.0f, -5.5f}, log); // top at y = -5
    o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {20.0f, 1.0f}, .collider = {.filter = layers::FLOOR}});
    return o;
}

GameObject& Wall(Scene& s, float x, EventLog* log) {
    GameObject& o = Place(s, "Wall", {x, 0.0f}, log);
    o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 20.0f}, .collider = {.filter = layers::WALL}});
    return o;
}

// A dynamic body of radius 0.5, so it rests on the floor with its centre at -5 + 0.5 = -4.5.
GameObject& Stone(Scene& s, const std::string& name, Vec2 at, EventLog* log) {
    GameObject& o = Place(s, name, at, log);
    o.AddComponent<Rigidbody2D>(Rigidbody2DDef{});
    o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f, .collider = {.filter = layers::STONE}});
    return o;
}

// A stone in its entry slide: kinematic, main collider off, only its child trigger listens.
GameObject& SlidingStone(Scene& s, Vec2 at, Vec2 velocity, EventLog* log) {
    // Made without Place, because a recorder on the stone itself would add lines; the child alone
    // is to report.
    GameObject& o = s.CreateObject("Stone");
    o.GetTransform().SetPosition(Vec3(at));
    // A kinematic body keeps its velocity and ignores gravity, so the stone slides level with no
    // floor contact.
    o.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = ERigidbodyType2D::Kinematic, .velocity = velocity});
    o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f, .collider = {.filter = layers::STONE}})
        .SetEnabled(false);
    // The child's name is what the log shows, which tells the trigger apart from a whole stone.
    GameObject& trigger = s.CreateObject("Damage-Trigger", &o.GetTransform());
    trigger.AddComponent<CircleCollider2D>(
        CircleCollider2DDef{.radius = 0.5f, .collider = {.isTrigger = true, .filter = layers::STONE_DAMAGE_TRIGGER}});
    trigger.AddComponent<Recorder>(log);
    return o;
}

GameObject& Coin(Scene& s, const std::string& name, Vec2 at, EventLog* log) {
    GameObject& o = Place(s, name, at, log);
    o.AddComponent<Rigidbody2D>(Rigidbody2DDef{});
    // With radius 0.2 a coin lying on the floor has its centre at -4.8.
    o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.2f, .collider = {.filter = layers::COIN}});
    return o;
}

GameObject& Car(Scene& s, Vec2 at, EventLog* log) {
    GameObject& o = Place(s, "Car", at, log);
    o.AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = ERigidbodyType2D::Kinematic});
    // As a trigger the box notices others without holding them up, so stones and coins fall
    // through the car.
    o.AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {2.0f, 1.0f}, .collider = {.isTrigger = true, .filter = layers::CAR}});
    return o;
}

// Works on its own copy. Sorting takes the order of notifications out of the comparison but keeps
// duplicates, so an event reported twice still fails.
EventLog Sorted(EventLog v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Looks the object up by name, so the name must exist and be unique in the running scene.
Vec2 At(const std::string& name) { return GameObject::Find(name)->GetTransform().Position().XY(); }

} // namespace

TEST(CollisionLayersTest, EachPairOfTheFieldReportsOnlyWhatTheTableSays) {
    struct Case {
        const char* what;
        std::function<void(Scene&, EventLog*)> build;
        int frames;
        EventLog expected; // in any order
    };
    const std::vector<Case> cases = {
        {"a sliding stone's child trigger passes a wall and a resting stone unnoticed, then meets the car",
         [](Scene& s, EventLog* log) {
             Floor(s, log);
             Wall(s, -3.0f, log);
             Stone(s, "Resting", {-1.5f, -4.5f}, log);
             Car(s, {0.5f, -4.5f}, log);
             // The path from x = -4 crosses the wall (-3.5 to -2.5) and the resting stone (-2 to
             // -1). The trigger touches the car's left edge at -0.5 once its centre reaches -1,
             // after 3 units or one second.
             SlidingStone(s, {-4.0f, -4.5f}, {3.0f, 0.0f}, log);
         },
         60, {"Car:trigger:Damage-Trigger", "Damage-Trigger:trigger:Car", "Floor:collision:Resting",
              "Resting:collision:Floor"}},
        {"a free stone drops onto the car",
         [](Scene& s, EventLog* log) {
             Car(s, {0.0f, -4.0f}, log);
             Stone(s, "Stone", {0.0f, -2.0f}, log);
         },
         60, {"Car:trigger:Stone", "Stone:trigger:Car"}},
        {"a coin lands on the floor inside the car and is picked up",
         [](Scene& s, EventLog* log) {
             Floor(s, log);
             // The car spans y -4.9 to -3.9, so the coin enters it from above and comes to rest on
             // the floor at -4.8 while still inside.
             Car(s, {0.0f, -4.4f}, log);
             Coin(s, "Coin", {0.0f, -3.0f}, log);
         },
         90, {"Car:trigger:Coin", "Coin:collision:Floor", "Coin:trigger:Car", "Floor:collision:Coin"}},
        {"a coin thrown at a wall bounces off it",
         [](Scene& s, EventLog* log) {
             Wall(s, 1.5f, log);
             // The wall's near face is at x = 1 and the coin's edge at 0.2, which leaves 0.8 units
             // to cover at speed 6.
             Coin(s, "Coin", {0.0f, 0.0f}, log).GetComponent<Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
         },
         30, {"Coin:collision:Wall", "Wall:collision:Coin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventLog log;
        auto app = test::MakeApp([&](Scene& s) { c.build(s, &log); });
        test::RunFrames(*app, c.frames);
        // The whole log must match, so an unlisted contact fails the case as surely as a missing
        // one.
        EXPECT_EQ(Sorted(log), Sorted(c.expected));
    }
}

TEST(CollisionLayersTest, CoinsFallThroughStonesAndEachOtherOntoTheFloor) {
    EventLog log;
    auto app = test::MakeApp([&](Scene& s) {
        Floor(s, &log);
        Stone(s, "Stone", {0.0f, -4.5f}, &log); // resting on the floor
        Coin(s, "CoinA", {0.0f, -2.0f}, &log);
        // If coins collided, this one would come to rest on the first instead of reaching the
        // floor.
        Coin(s, "CoinB", {0.0f, -1.0f}, &log); // straight above the first one
    });
    test::RunFrames(*app, 90);

    // The stone appears only with the floor, and neither coin names the other or the stone.
    EXPECT_EQ(Sorted(log), Sorted({"CoinA:collision:Floor", "CoinB:collision:Floor", "Floor:collision:CoinA",
                                   "Floor:collision:CoinB", "Floor:collision:Stone", "Stone:collision:Floor"}));
    // Both coins lie on the floor inside the stone, one in the other, and the stone never moved.
    EXPECT_NEAR(At("CoinA").y, -4.8f, 0.05f);
    EXPECT_NEAR(At("CoinB").y, -4.8f, 0.05f);
    EXPECT_NEAR(At("CoinA").x, 0.0f, 1e-4f);
    EXPECT_NEAR(At("CoinB").x, 0.0f, 1e-4f);
    // The tight tolerance on x would reveal even a slight sideways push from a coin.
    EXPECT_NEAR(At("Stone").x, 0.0f, 1e-4f);
    EXPECT_NEAR(At("Stone").y, -4.5f, 0.05f);
}
