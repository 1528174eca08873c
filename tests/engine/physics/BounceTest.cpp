// Bounciness: 1 gives back the full speed of approach however slow it is, so a ball never
// sticks to a wall it drifts into; below 1 a slow touch still comes to rest, so nothing
// trembles on a floor.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PhysicsFixtures.h"
#include "support/TestApp.h"

using namespace engine;
using namespace test;

TEST(BounceTest, AFullBounceKeepsEvenASlowApproachAndALesserOneLetsItRest) {
    const struct {
        float bounciness;
        float speed;  // toward the wall
        float after;  // along x once it has met the wall
    } cases[] = {
        {1.0f, 3.0f, -3.0f},
        {1.0f, 0.4f, -0.4f}, // found in play: a stone that drifted into a wall stayed against it
        {0.5f, 0.4f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("bounciness " + std::to_string(c.bounciness) + ", speed " + std::to_string(c.speed));
        const PhysicsMaterial2D material{.friction = 0.0f, .bounciness = c.bounciness};
        auto app = MakeApp([&](Scene& s) {
            GameObject& wall = Place(s, "Wall", {1.5f, 0.0f});
            wall.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.0f, 10.0f}, .collider = {.material = material}});
            GameObject& ball = Place(s, "Ball", {0.0f, 0.0f});
            ball.AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0.0f, .velocity = {c.speed, 0.0f}});
            ball.AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f, .collider = {.material = material}});
        });
        // Long enough for the slowest ball to cover the 0.7 to the wall.
        RunFrames(*app, 150);
        auto* ball = GameObject::Find("Ball")->GetComponent<Rigidbody2D>();
        EXPECT_NEAR(ball->Velocity().x, c.after, 0.02f);
    }
}
