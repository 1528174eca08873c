// A pointer event the program posts reaches the game in the next frame's input phase, as
// the platform's do: the input state follows it and the collider under it is pressed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// Records what reaches it as text in arrival order, so one vector comparison checks both which
// calls came and their sequence.
struct Pad : Cloneable<Pad, Behaviour> {
    std::vector<std::string> seen;
    bool postInUpdate = false;
    void Update() override {
        if (Input::GetMouseButtonDown()) seen.push_back("down at " + std::to_string(static_cast<int>(Input::DesignPosition().x)));
        if (Input::GetMouseButtonUp()) seen.push_back("up");
        if (postInUpdate) {
            // Cleared before posting, so a single Up goes out even though Update runs again in the
            // next frame.
            postInUpdate = false;
            Input::Post(EPointerPhase::Up, {475.0f, 667.0f});
            seen.push_back("posted");
        }
    }
    void OnMouseDown() override { seen.push_back("pressed"); }
};

TEST(PostedPointerTest, APostedPressIsDeliveredInTheNextInputPhaseToTheColliderUnderIt) {
    Pad* pad = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& o = s.CreateObject("Pad");
        // Placed off the origin at x = 1, so the press counts only if the design position 475 is
        // mapped to the world.
        o.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
        o.AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.5f, 0.5f}});
        pad = &o.AddComponent<Pad>();
    });
    ASSERT_TRUE(app->Ok());
    test::RunFrames(*app, 1);
    Input::Post(EPointerPhase::Down, {475.0f, 667.0f}); // world (1, 0)
    EXPECT_TRUE(pad->seen.empty()) << "nothing before the frame runs";
    pad->postInUpdate = true;
    app->RunFrame();
    // The order shows the phases: OnMouseDown comes from the input phase, before Update polls the
    // button and then posts the Up.
    EXPECT_EQ(pad->seen, (std::vector<std::string>{"pressed", "down at 475", "posted"}));
    // The Up is already posted here but not yet applied, so the button still reads as held.
    EXPECT_TRUE(Input::GetMouseButton());
    app->RunFrame();
    EXPECT_EQ(pad->seen.back(), "up") << "a post from an update waits for the next frame";
    EXPECT_FALSE(Input::GetMouseButton());
}

} // namespace
