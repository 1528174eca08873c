// Which body a collider belongs to, copies from templates, bodies taken out of the
// simulation, point queries, and worlds that end before their components.

#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

// A collider without a body of its own joins the nearest one up the hierarchy: it moves with that
// body, yet contacts are reported on the object that holds the collider.
TEST(BodyColliderTest, CollidersOnChildrenBelongToTheNearestBodyAboveAndFollowIt) {
    EventLog log;
    auto app = MakeApp([&](Scene& s) {
        GameObject& car = Place(s, "Car", {0.0f, 0.0f});
        car.AddComponent<Rigidbody2D>(Kinematic({1.0f, 0.0f}));
        // The car records as well, so an event wrongly sent to the body's object would appear in
        // the log.
        car.AddComponent<Recorder>(&log);
        GameObject& arm = Place(s, "Arm", {1.0f, 0.0f}, &car.GetTransform());
        arm.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.25f, .collider = {.isTrigger = true}});
        arm.AddComponent<Recorder>(&log);
        GameObject& box = Place(s, "Box", {3.0f, 0.0f});
        box.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.2f, 0.2f}});
    });
    // From here time passes just through the explicit Simulate calls, which makes every position
    // below exact.
    Physics2D::SetAutoSimulation(false);
    auto* arm = GameObject::Find("Car/Arm")->GetComponent<CircleCollider2D>();
    auto* car = GameObject::Find("Car")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(arm->AttachedRigidbody(), car);
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), arm);

    Physics2D::Simulate(1.0f); // the car carries the arm to x = 2
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), arm);
    // The car has no collider of its own, so the spot the arm left must be empty.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr);

    // Game code moves the child under its body; the shape follows at the next step.
    GameObject::Find("Car/Arm")->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Physics2D::Simulate(0.5f); // car at x = 1.5, so the arm sits at (1.5, 1)
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.0f}), arm);

    // The car stands at x = 1.5, so the arm lands at x = 3, right on the box. After the first
    // short step it is at 3.05 and still overlaps, and after the second at 3.1.
    GameObject::Find("Car/Arm")->GetTransform().SetLocalPosition({1.5f, 0.0f, 0.0f});
    Physics2D::Simulate(0.05f); // the arm (trigger) meets the fixed box: the arm's object hears, the car's does not
    Physics2D::Simulate(0.05f);
    // Two overlapping steps give one entry: the contact is reported when it begins, not on each
    // step.
    EXPECT_EQ(log, (EventLog{"Arm:trigger:Box"}));
}

// A body that arrives after its collider must still take it over. Switching the body off gives the
// collider back to the world as a fixed one, and switching it on takes it over again.
TEST(BodyColliderTest, BodiesAdoptCollidersMadeBeforeThemAndReleaseThemWhenSwitchedOff) {
    auto app = MakeApp([](Scene& s) {
        GameObject& o = Place(s, "Thing", {0.0f, 0.0f});
        o.AddComponent<CircleCollider2D>(); // before the body in component order
        o.AddComponent<Rigidbody2D>(Kinematic({1.0f, 0.0f}));
    });
    Physics2D::SetAutoSimulation(false);
    GameObject& o = *GameObject::Find("Thing");
    auto* circle = o.GetComponent<CircleCollider2D>();
    auto* body = o.GetComponent<Rigidbody2D>();
    EXPECT_EQ(circle->AttachedRigidbody(), body);

    body->SetEnabled(false);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr) << "a fixed collider of its own now";
    EXPECT_TRUE(circle->IsInWorld());
    // Still found where it was: losing the body must not remove the shape from the world.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), circle);

    body->SetEnabled(true);
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    Physics2D::Simulate(1.0f);
    // The circle moved one unit in one second, so it is really carried by the body again and not
    // just linked to it.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), circle);
}

TEST(BodyColliderTest, CopiesOfATemplateEachGetTheirOwnBody) {
    GameObject* made = nullptr;
    auto app = MakeApp([&](Scene& s) {
        GameObject& tmpl = s.CreateTemplate("Ball");
        // Hands the template out of the setup lambda, for Instantiate to use below.
        made = &tmpl;
        tmpl.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f});
        tmpl.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.2f});
    });
    Physics2D::SetAutoSimulation(false);
    GameObject& tmpl = *made;
    GameObject& a = Instantiate(tmpl, {.placed = true, .position = {-2.0f, 0.0f}});
    GameObject& b = Instantiate(tmpl, {.placed = true, .position = {2.0f, 0.0f}});
    // Opposite velocities expose a shared body: if both copies drove the same one, they could not
    // end at y = 1 and y = -1.
    a.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 1.0f});
    b.GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -1.0f});
    Physics2D::Simulate(1.0f);
    EXPECT_NEAR(a.GetTransform().Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(b.GetTransform().Position().y, -1.0f, 1e-5f);
    // The copies stand at x = -2 and x = 2, so a hit at the origin could come just from the
    // template's own collider.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr) << "the template itself is not in the world";
    EXPECT_NE(a.GetComponent<CircleCollider2D>(), b.GetComponent<CircleCollider2D>());
}

// Taking a body out of the simulation freezes it without forgetting its velocity, and its collider
// causes no contacts until the body returns.
TEST(BodyColliderTest, ABodyOutOfTheSimulationHoldsStillKeepsItsVelocityAndTouchesNothing) {
    EventLog log;
    auto app = MakeApp([&](Scene& s) {
        GameObject& zone = Place(s, "Zone", {1.0f, 0.0f});
        zone.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.5f, 0.5f}, .collider = {.isTrigger = true}});
        zone.AddComponent<Recorder>(&log);
        GameObject& ball = Place(s, "Ball", {0.0f, 0.0f});
        ball.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .velocity = {1.0f, 0.0f}});
        ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.1f});
    });
    Physics2D::SetAutoSimulation(false);
    auto* ball = GameObject::Find("Ball")->GetComponent<Rigidbody2D>();
    ball->SetSimulated(false);
    // Game code moves it into the zone meanwhile: no contact while out of the simulation.
    GameObject::Find("Ball")->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // Half a second in total. A body still simulated at velocity 1 would have drifted from x = 1
    // to 1.5.
    for (int i = 0; i < 10; ++i) Physics2D::Simulate(0.05f);
    // Compared exactly, because no step should have written the position.
    EXPECT_EQ(GameObject::Find("Ball")->GetTransform().Position().x, 1.0f);
    EXPECT_EQ(ball->Velocity().x, 1.0f);
    EXPECT_TRUE(log.empty());
    // The ball's circle covers this point as well, yet the zone is the expected answer.
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), GameObject::Find("Zone")->GetComponent<BoxCollider2D>());

    ball->SetSimulated(true);
    Physics2D::Simulate(0.05f);
    Physics2D::Simulate(0.05f);
    // Two steps of 0.05 s at the kept velocity of 1 move it from 1.0 to 1.1.
    EXPECT_NEAR(GameObject::Find("Ball")->GetTransform().Position().x, 1.1f, 1e-5f);
    // The ball was already inside the zone when it came back, and that still counts as one new
    // contact.
    EXPECT_EQ(log, (EventLog{"Zone:trigger:Ball"}));
}

// A stone slides as a kinematic body, then has to behave as a dynamic one at once: gravity acts on
// it and the velocities it is given stick.
TEST(BodyColliderTest, SlideEndsByTurningKinematicIntoDynamic) {
    auto app = MakeApp([](Scene& s) {
        GameObject& stone = Place(s, "Stone", {0.0f, 0.0f});
        stone.AddComponent<Rigidbody2D>(Kinematic());
        stone.AddComponent<CircleCollider2D>();
    });
    Physics2D::SetAutoSimulation(false);
    auto* rb = GameObject::Find("Stone")->GetComponent<Rigidbody2D>();
    Physics2D::Simulate(0.5f);
    EXPECT_EQ(GameObject::Find("Stone")->GetTransform().Position().y, 0.0f) << "kinematic: no gravity";
    // The type changes first, so the velocities are set on a body that is already dynamic.
    rb->SetBodyType(ERigidbodyType2D::Dynamic);
    rb->SetVelocity({2.0f, 0.0f});
    rb->SetAngularVelocity(50.0f);
    Physics2D::Simulate(0.1f);
    EXPECT_NEAR(rb->Velocity().x, 2.0f, 1e-5f);
    // A drop below -0.9 within 0.1 s needs a downward pull of more than 9 units per second
    // squared, so gravity must act from the first step.
    EXPECT_LT(rb->Velocity().y, -0.9f);
    EXPECT_NEAR(rb->AngularVelocity(), 50.0f, 0.5f);
}

// An impulse changes velocity by impulse / mass. With 4 applied, mass 2 gives 2.0 and mass 8 gives
// 0.5, whatever the radius; a mass taken from the area would set Small and Huge far apart.
TEST(BodyColliderTest, MassIsChosenNotDerivedFromSize) {
    auto app = MakeApp([](Scene& s) {
        for (auto [name, radius, mass] : {std::tuple{"Small", 0.1f, 2.0f}, std::tuple{"Huge", 3.0f, 2.0f}, std::tuple{"Heavy", 0.1f, 8.0f}}) {
            GameObject& o = Place(s, name, {0.0f, 0.0f});
            o.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .mass = mass});
            // Triggers, because the three overlap at the origin and solid shapes would push each
            // other apart.
            o.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius, .collider = {.isTrigger = true}});
        }
    });
    for (const char* name : {"Small", "Huge", "Heavy"}) GameObject::Find(name)->GetComponent<Rigidbody2D>()->AddImpulse({4.0f, 0.0f});
    EXPECT_NEAR(GameObject::Find("Small")->GetComponent<Rigidbody2D>()->Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(GameObject::Find("Huge")->GetComponent<Rigidbody2D>()->Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(GameObject::Find("Heavy")->GetComponent<Rigidbody2D>()->Velocity().x, 0.5f, 1e-5f);
}

TEST(BodyColliderTest, PointQueriesRankByDepthAndSkipWhatIsOff) {
    auto app = MakeApp([](Scene& s) {
        GameObject& back = Place(s, "Back", {0.0f, 0.0f});
        // Place sets x and y; the depth that ranks the query results is set separately.
        back.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        back.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4.0f, 4.0f}});
        GameObject& front = Place(s, "Front", {0.0f, 0.0f});
        front.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
        front.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 1.0f}, .collider = {.isTrigger = true}});
        GameObject& scaled = Place(s, "Scaled", {3.0f, 3.0f});
        scaled.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        // Scale 2 turns the offset 0.5 into 1 and the radius 0.5 into 1, so the circle is centred
        // on (4, 3) and spans x = 3 to 5.
        scaled.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f, .collider = {.offset = {0.5f, 0.0f}}});
    });
    auto* back = GameObject::Find("Back")->GetComponent<BoxCollider2D>();
    auto* front = GameObject::Find("Front")->GetComponent<BoxCollider2D>();
    auto* scaled = GameObject::Find("Scaled")->GetComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), front) << "lowest z first; triggers count";
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}), (std::vector<Collider2D*>{front, back}));
    // Inside the back box, which reaches 2 each way, but outside the front one, which reaches 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), back);
    EXPECT_EQ(Physics2D::OverlapPoint({4.9f, 3.0f}), scaled) << "offset and radius scale with the object";
    // A circle with its radius scaled but its offset ignored would span x = 2 to 4 and be hit
    // here.
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 3.0f}), nullptr);
    // The front box ends at x = 0.5. This circle reaches left to 0.4 and touches it; the next one
    // stops at 0.6 and finds just the back box.
    EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0.0f}, 0.6f), front);
    EXPECT_EQ(Physics2D::OverlapCircle({1.2f, 0.0f}, 0.6f), back);
    // A disabled collider drops out of the queries, which uncovers the one behind it.
    front->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), back);
    EXPECT_EQ(Physics2D::OverlapPoint({-9.0f, 0.0f}), nullptr);
}

// A fixed collider that meets no layer is kept out of the broad phase: the queries still
// find it where it is now, ranked with the rest, and a filter that meets something makes
// it touch again.
TEST(BodyColliderTest, AFixedColliderThatMeetsNothingIsFoundByQueriesAndTouchesOnceItMeetsSomething) {
    EventLog log;
    // An empty mask accepts no category, so a collider with this filter meets nothing.
    constexpr CollisionFilter2D NOTHING{.category = 0x0020, .mask = 0};
    auto app = MakeApp([&](Scene& s) {
        GameObject& back = Place(s, "Back", {0.0f, 0.0f});
        back.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
        back.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {4.0f, 4.0f}, .collider = {.isTrigger = true}});
        GameObject& pad = Place(s, "Pad", {0.0f, 0.0f});
        pad.GetTransform().SetLocalPosition({0.0f, 0.0f, -1.0f});
        pad.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2.0f, 2.0f}, .collider = {.filter = NOTHING}});
        // The floor is built with the shared log and starts with the empty filter, so nothing can
        // land on it yet.
        Floor(s, -5.0f, &log).GetComponent<BoxCollider2D>()->SetFilter(NOTHING);
        // Far to the right, so the falling ball stays clear of the query points around the origin.
        GameObject& ball = Place(s, "Ball", {8.0f, -4.0f});
        ball.AddComponent<Rigidbody2D>(Dynamic());
        ball.AddComponent<CircleCollider2D>();
    });
    auto* back = GameObject::Find("Back")->GetComponent<BoxCollider2D>();
    auto* pad = GameObject::Find("Pad")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}), (std::vector<Collider2D*>{pad, back}));
    // The pad ends at x = 1. The first circle reaches left to 0.9 and touches it; the second stops
    // at 1.1 and gets the box behind.
    EXPECT_EQ(Physics2D::OverlapCircle({1.4f, 0.0f}, 0.5f), pad);
    EXPECT_EQ(Physics2D::OverlapCircle({1.6f, 0.0f}, 0.5f), back);
    // Moved through its transform alone. The query must use the present place, not the one where
    // the pad was created.
    pad->GetTransform().SetPosition({5.0f, 5.0f, -1.0f});
    RunFrames(*app, 5); // the ball falls, but not yet to the floor's top
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 5.0f}), pad) << "moved with its object";
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), back);

    // The filter changes while the ball is in the air, and the floor must catch it without being
    // made again.
    GameObject::Find("Floor")->GetComponent<BoxCollider2D>()->SetFilter(CollisionFilter2D{});
    RunFrames(*app, 60);
    // Many frames of resting contact, but one entry: the landing is reported once.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NEAR(GameObject::Find("Ball")->GetTransform().Position().y, -4.5f, 0.05f) << "landed on the floor";
    // The contact already exists by now, so changing the filter has to end it and let the resting
    // ball fall.
    GameObject::Find("Floor")->GetComponent<BoxCollider2D>()->SetFilter(NOTHING);
    RunFrames(*app, 15);
    // Below the tolerance of the landing check, which ends at -4.55, so this cannot pass with the
    // ball still at rest.
    EXPECT_LT(GameObject::Find("Ball")->GetTransform().Position().y, -4.6f) << "sinks through again";
}

// Physics components have to cope with two gaps: no world when they are made, and a world
// destroyed while they still exist.
TEST(BodyColliderTest, NoWorldAndAWorldThatEndsFirstAreBothHarmless) {
    int warnings = 0;
    // Counts warnings and no other level, by adding the result of the comparison as 1 or 0.
    Log::SetListener([&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
    {
        Engine engine;
        GameObject& o = engine.ActiveScene().CreateObject("Loose");
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>();
        // Without a world the step reports false and the query finds nothing; neither adds a
        // warning.
        EXPECT_FALSE(Physics2D::Simulate(0.02f));
        EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    }
    // Checked after the engine is gone, so taking down components that had no world must not log a
    // warning either.
    EXPECT_EQ(warnings, 2) << "one line per component that found no world";
    // Removed before the second half; the listener holds a reference to the local counter.
    Log::SetListener({});
    {
        Engine engine;
        auto world = std::make_unique<PhysicsWorld>();
        GameObject& o = engine.ActiveScene().CreateObject("Early");
        o.AddComponent<Rigidbody2D>();
        // The child's collider belongs to the parent's body, so the world ends under a joined pair
        // and not just under single components.
        Place(engine.ActiveScene(), "Child", {}, &o.GetTransform()).AddComponent<BoxCollider2D>();
        EXPECT_TRUE(world->Simulate(0.02f));
        world.reset(); // the engine tears the objects down afterwards
        // The body outlives its world and must still answer: without a world it is not awake.
        EXPECT_FALSE(o.GetComponent<Rigidbody2D>()->IsAwake());
    }
}
