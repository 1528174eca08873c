// The car as a player sees it on phones of every shape: the whole field width is in view,
// a drag to either edge of the screen keeps the whole car on it, and a revival's blink never
// leaves the car hidden once the battle is over.

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/player/GameSceneFixture.h"
#include "game/player/Wheel.h"
#include "game/ui/screens/BattleUpperUIController.h"
#include "support/PlayerHand.h"

namespace {

using test::GameSceneTest;

constexpr float FIELD_HALF_WIDTH = 3.75f;

struct Span {
    float left, right;
};

// The world x the car's pictures cover (its ground shadow aside, which may spill over).
Span CarSpan(game::PlayerController& car) {
    Span s{1e9f, -1e9f};
    for (engine::SpriteRenderer* r : car.GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (r->GetGameObject().Name() == "Shadow") continue;
        const engine::Transform& t = r->GetGameObject().GetTransform();
        const float half = std::abs(r->Size().x * t.LossyScale().x) * 0.5f;
        s.left = std::min(s.left, t.Position().x - half);
        s.right = std::max(s.right, t.Position().x + half);
    }
    return s;
}

engine::RenderView Shown() { return engine::Camera::MainView(engine::Camera::CurrentMapping()); }

class CarOnScreenTest : public GameSceneTest {
protected:
    void StartOn(int width, int height) {
        Start();
        engine::Input::State().screenWidth = width;
        engine::Input::State().screenHeight = height;
        Run(3);
    }
    // A point on the window, as design pixels the pointer reports.
    static engine::Vec2 WindowPoint(float x, float y) { return engine::Camera::CurrentMapping().ToDesign({x, y}); }
};

TEST_F(CarOnScreenTest, ADragToEitherScreenEdgeKeepsTheWholeCarInView) {
    // The design shape, two tall phones (the second a narrow one) and a wide tablet.
    const struct { int w, h; } shapes[] = {{750, 1334}, {1080, 2340}, {440, 1030}, {768, 1024}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        StartOn(shape.w, shape.h);
        const float w = static_cast<float>(shape.w), y = static_cast<float>(shape.h) * 0.7f;
        const engine::RenderView view = Shown();
        EXPECT_LE(view.WindowToWorld({0.0f, y}).x, -FIELD_HALF_WIDTH + 1e-3f) << "the field's left edge is shown";
        EXPECT_GE(view.WindowToWorld({w, y}).x, FIELD_HALF_WIDTH - 1e-3f) << "the field's right edge is shown";

        test::PlayerHand hand(*app);
        const engine::Vec2 middle = WindowPoint(w * 0.5f, y), left = WindowPoint(0.5f, y), right = WindowPoint(w - 0.5f, y);
        hand.Drag(middle, left, 10, true);
        Run(60);
        Span car = CarSpan(Car());
        EXPECT_GE(view.WorldToWindow({car.left, 0.0f}).x, -0.5f) << "the car's left side stays on the screen";
        EXPECT_NEAR(car.left, -FIELD_HALF_WIDTH, 0.05f) << "and reaches the field's edge";

        hand.Drag(left, right, 10, true);
        Run(60);
        car = CarSpan(Car());
        EXPECT_LE(view.WorldToWindow({car.right, 0.0f}).x, w + 0.5f) << "the car's right side stays on the screen";
        EXPECT_NEAR(car.right, FIELD_HALF_WIDTH, 0.05f) << "and reaches the field's edge";
        hand.Release(right);
        app.reset();
    }
}

TEST_F(CarOnScreenTest, ARevivalBlinkEndsWithTheCarShownWhenTheBattleIsLeft) {
    StartOn(750, 1334);
    test::PlayerHand hand(*app);
    hand.Drag(test::At(0, -300), test::At(50, -300), 5, true);
    Run(200);
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    game::PlayerController& car = Car();
    auto shown = [&car] { return car.meshRenderer.front()->IsVisible() && car.leftWheel->GetGameObject().IsActiveSelf(); };

    // Paused in a hidden moment of the blink: the paused picture shows the car, and the
    // blink goes on after the pause.
    car.SetInvincible();
    hand.Release(test::At(50, -300));
    Run(2);
    ASSERT_FALSE(shown());
    ASSERT_TRUE(hand.Tap(std::string(game::contract::BATTLE_UPPER_PANEL_PATH) + "/" + game::BattleUpperUIController::PAUSE_PATH));
    ASSERT_EQ(Battle().GameState(), game::EGameState::GamePause);
    EXPECT_TRUE(shown()) << "the paused screen shows the car";
    EXPECT_TRUE(car.isInvincible) << "the pause keeps what is left of the invincibility";
    hand.TapAt(test::At(0, -400));
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    EXPECT_TRUE(car.isInvincible);

    // Won in a hidden moment of the blink: the win screen and the upgrade tutorial show the
    // car, and the next level starts with it solid.
    int hiddenFor = 0;
    while (shown() && hiddenFor++ < 20) Run(1);
    ASSERT_FALSE(shown());
    Battle().Win();
    Run(10);
    EXPECT_NE(Battle().GameState(), game::EGameState::GameWin);
    EXPECT_TRUE(shown()) << "the car shows on the win screen";
    EXPECT_FALSE(car.isInvincible);
    for (engine::BoxCollider2D* c : car.boxCollider) EXPECT_TRUE(c->IsEnabled());
}

} // namespace
