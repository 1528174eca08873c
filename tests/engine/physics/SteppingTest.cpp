// Automatic stepping by fixed game time, stepping by hand, and what a step does with
// transforms moved by game code.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixtures.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

namespace {
// Both helpers dereference the result of Find without a check, so the named object must exist and
// be active.
Rigidbody2D& BodyOf(const char* name) { return *GameObject::Find(name)->GetComponent<Rigidbody2D>(); }
Vec3 PositionOf(const char* name) { return GameObject::Find(name)->GetTransform().Position(); }
} // namespace

TEST(SteppingTest, AutomaticSteppingFollowsGameTimeAndStopsUnderTimeScaleZero) {
    auto app = MakeApp([](Scene& s) {
        Place(s, "Mover", {0.0f, 0.0f}).AddComponent<Rigidbody2D>(Kinematic({1.0f, 0.0f}));
    });
    RunFrames(*app, 45); // one second of game time
    // The tolerance is one fixed step of 0.02 s at speed 1, plus 0.001 for rounding. The 50 steps
    // expected below are 1 s / 0.02 s.
    EXPECT_NEAR(PositionOf("Mover").x, 1.0f, 0.021f) << "within one fixed step";
    EXPECT_NEAR(static_cast<double>(app->Physics().StepCount()), 50.0, 1.0);

    Time::SetTimeScale(0.0f);
    const float x = PositionOf("Mover").x;
    const long long steps = app->Physics().StepCount();
    RunFrames(*app, 30);
    // Exact equality is right here: with no step taken, nothing may write to the position.
    EXPECT_EQ(PositionOf("Mover").x, x);
    EXPECT_EQ(app->Physics().StepCount(), steps);

    Time::SetTimeScale(0.5f);
    RunFrames(*app, 45);
    // At half scale the same 45 frames give 0.5 s of game time, hence 0.5 units from where the
    // body stood.
    EXPECT_NEAR(PositionOf("Mover").x, x + 0.5f, 0.021f);
}

TEST(SteppingTest, ByHandStepsExactlyTheGivenTimeAndRefusesNonsense) {
    auto app = MakeApp([](Scene& s) {
        Place(s, "Slider", {0.0f, 0.0f}).AddComponent<Rigidbody2D>(Kinematic({2.0f, 0.0f}));
        Place(s, "Faller", {5.0f, 0.0f}).AddComponent<Rigidbody2D>(Dynamic());
    });
    Physics2D::SetAutoSimulation(false);
    RunFrames(*app, 20);
    EXPECT_EQ(PositionOf("Slider").x, 0.0f) << "no automatic steps while off";

    ASSERT_TRUE(Physics2D::Simulate(0.017f));
    // 2 units per second for 0.017 s is 0.034, and the 0.012 s step below adds 0.024 to make
    // 0.058. Rounding to the automatic step of 0.02 s would give 0.04 instead.
    EXPECT_NEAR(PositionOf("Slider").x, 0.034f, 1e-6f);
    EXPECT_NEAR(BodyOf("Faller").Velocity().y, -9.81f * 0.017f, 1e-5f);
    ASSERT_TRUE(Physics2D::Simulate(0.012f));
    EXPECT_NEAR(PositionOf("Slider").x, 0.058f, 1e-6f);

    const long long steps = app->Physics().StepCount();
    // Zero, negative, not-a-number and infinite times must return false and leave the step count
    // alone.
    for (float bad : {0.0f, -0.017f, std::nanf(""), INFINITY}) EXPECT_FALSE(Physics2D::Simulate(bad)) << bad;
    EXPECT_EQ(app->Physics().StepCount(), steps);

    // Time spent with automatic stepping off is not caught up when it comes back on.
    Physics2D::SetAutoSimulation(true);
    // The 20 frames spent switched off are about 0.44 s, or 22 steps. If that time had been saved
    // up, this single frame would release a burst of them.
    RunFrames(*app, 1);
    EXPECT_LE(app->Physics().StepCount() - steps, 1);
}

TEST(SteppingTest, GameCodeMovesAreRespectedAndSimulatedMovesWrittenBack) {
    auto app = MakeApp([](Scene& s) {
        Place(s, "Kinematic", {0.0f, 0.0f}).AddComponent<Rigidbody2D>(Kinematic({1.0f, 0.0f}));
        GameObject& d = Place(s, "Dynamic", {0.0f, 3.0f});
        // Gravity and angular drag are zero, so the results are plain products: 1 * 0.5 moves y
        // from 3 to 3.5, and 90 * 0.5 turns it by 45 degrees.
        d.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .angularDrag = 0.0f, .velocity = {0.0f, 1.0f}, .angularVelocity = 90.0f});
        d.GetTransform().SetLocalPosition({0.0f, 3.0f, 7.0f}); // depth is the game's, never the world's
    });
    Physics2D::SetAutoSimulation(false);
    Physics2D::Simulate(0.5f);
    EXPECT_NEAR(PositionOf("Kinematic").x, 0.5f, 1e-5f);
    EXPECT_NEAR(PositionOf("Dynamic").y, 3.5f, 1e-5f);
    EXPECT_NEAR(GameObject::Find("Dynamic")->GetTransform().Rotation(), 45.0f, 1e-3f) << "degrees per second";
    EXPECT_EQ(PositionOf("Dynamic").z, 7.0f);

    // Teleports by game code: the bodies continue from there with their velocity kept.
    GameObject::Find("Kinematic")->GetTransform().SetPosition({-2.0f, 1.0f, 0.0f});
    GameObject::Find("Dynamic")->GetTransform().SetPosition({4.0f, 4.0f, 7.0f});
    // Turning back from 45 to 0 makes the next half second end at 45 again. A body that ignored
    // the change would reach 90.
    GameObject::Find("Dynamic")->GetTransform().SetRotation(0.0f);
    Physics2D::Simulate(0.5f);
    EXPECT_NEAR(PositionOf("Kinematic").x, -1.5f, 1e-5f);
    EXPECT_NEAR(PositionOf("Kinematic").y, 1.0f, 1e-5f);
    EXPECT_NEAR(PositionOf("Dynamic").x, 4.0f, 1e-5f);
    EXPECT_NEAR(PositionOf("Dynamic").y, 4.5f, 1e-5f);
    // Read from the body rather than the transform, to show that the body itself took over the new
    // rotation.
    EXPECT_NEAR(BodyOf("Dynamic").Rotation(), 45.0f, 1e-3f);
}

TEST(SteppingTest, BodiesUnderAParentFollowAndWriteBackInWorldSpace) {
    auto app = MakeApp([](Scene& s) {
        GameObject& holder = Place(s, "Holder", {10.0f, 0.0f});
        // The quarter turn makes the parent's axes differ from the world's. A world velocity along
        // x written back as if it were local would move the body along y.
        holder.GetTransform().SetLocalRotation(90.0f);
        Place(s, "Body", {10.0f, 1.0f}, &holder.GetTransform()).AddComponent<Rigidbody2D>(Kinematic({1.0f, 0.0f}));
    });
    Physics2D::SetAutoSimulation(false);
    // Each step converts the result through the parent, which may round. If that tiny difference
    // were read as a move by game code, the body would be reset to the rounded value on every step
    // and the error would add up over the ten steps.
    for (int i = 0; i < 10; ++i) Physics2D::Simulate(0.1f);
    EXPECT_NEAR(PositionOf("Body").x, 11.0f, 1e-4f);
    EXPECT_NEAR(PositionOf("Body").y, 1.0f, 1e-4f);
    EXPECT_NEAR(BodyOf("Body").Position().x, 11.0f, 1e-4f) << "no drift from rounding taken for a move";
}
