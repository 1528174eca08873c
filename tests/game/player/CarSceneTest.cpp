// The car in the game scene, driven by pointer scripts: firing follows the finger, the
// physics step follows the finger, the car stays on the field whatever the pointer does,
// coins are collected once, a stone on the car ends the battle, and a revival blinks.

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/CollisionLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Stone.h"
#include "game/player/CarBodyContro.h"
#include "game/player/Coin.h"
#include "game/player/Wheel.h"
#include "game/player/GameSceneFixture.h"

namespace {

using test::GameSceneTest;

constexpr float GRAVITY = 9.81f;

// Speed the probe gains over one frame.
float StepOfNextFrame(engine::App& app, engine::Rigidbody2D& probe) {
    const float before = probe.Velocity().y;
    app.RunFrame();
    return (before - probe.Velocity().y) / GRAVITY;
}

TEST_F(GameSceneTest, HoldingFiresAndSpeedsTheWorldLiftingStopsAndSlowsIt) {
    Start("10 down 375 1000\n"
          "80 up 375 1000\n"
          "140 down 375 1000\n"
          "150 up 375 1000\n");
    engine::Rigidbody2D& probe = AddProbe();
    Run(40); // frame 40: held since frame 10, the battle flow has left the menu
    EXPECT_NE(Battle().GameState(), game::EGameState::GameStart);
    EXPECT_NEAR(StepOfNextFrame(*app, probe), 0.017f, 1e-4f);
    const long long firedHeld = Bullets().bulletsFired;
    Run(30);
    EXPECT_GT(Bullets().bulletsFired, firedHeld) << "volleys leave while the finger is down";

    Run(20); // frame 91: released at 80
    EXPECT_NEAR(StepOfNextFrame(*app, probe), 0.012f, 1e-4f);
    const long long firedUp = Bullets().bulletsFired;
    Run(40);
    EXPECT_EQ(Bullets().bulletsFired, firedUp) << "no volley after the finger is lifted";

    Run(12); // frame 144: pressed again at 140
    EXPECT_NEAR(StepOfNextFrame(*app, probe), 0.017f, 1e-4f);
}

TEST_F(GameSceneTest, TheCarFollowsTheFingerAndStaysOnTheField) {
    // Design pixels: x 0 and 750 are the screen edges; the far values are a pointer well
    // outside the window, as a broken script or a stray touch gives.
    Start("10 down 375 1000\n"
          "12 drag 200 1000\n"
          "60 drag -90000 1000\n"
          "110 drag 99999999 -5000\n"
          "160 up 99999999 -5000\n");
    Run(20);
    EXPECT_LT(Car().GetTransform().Position().x, -0.5f) << "the car drives toward the finger";
    Run(38); // frame 58: the finger at x 200 design px, world -1.75, since frame 12
    EXPECT_NEAR(Car().GetTransform().Position().x, -1.75f, 0.01f);
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        app->RunFrame();
        const float x = Car().GetTransform().Position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    // The car's own side stops at the field's edge.
    const float reach = 3.75f - Car().carHalfWidth;
    EXPECT_GT(Car().carHalfWidth, 0.5f);
    EXPECT_GE(lowest, -reach);
    EXPECT_LE(highest, reach);
    EXPECT_NEAR(lowest, -reach, 0.01f);
    EXPECT_NEAR(highest, reach, 0.01f);
}

TEST_F(GameSceneTest, ANonNumberFingerKeepsTheLastPlace) {
    Start();
    Run(2);
    game::UserInput& input = Input();
    input.PressAt({1.5f, 0.0f});
    input.DragTo({std::nanf(""), 0.0f});
    EXPECT_FLOAT_EQ(input.currentPos.x, 1.5f);
    input.DragTo({-1e30f, 1e30f});
    EXPECT_FLOAT_EQ(input.currentPos.x, -3.75f);
    EXPECT_FLOAT_EQ(input.currentPos.y, 6.67f);
}

TEST_F(GameSceneTest, ACoinTheCarTouchesIsCountedOnce) {
    Start("10 down 375 1000\n");
    Run(30);
    game::BattleManager& battle = Battle();
    const int coinsBefore = battle.lvCoin;
    const int savedBefore = Manager().playerCoinNumber;
    engine::GameObject* coin = Coins().GetCoinPrefabFromPoor(game::ECoinType::E_CoinType_D);
    ASSERT_NE(coin, nullptr);
    coin->GetTransform().SetPosition(Car().GetTransform().Position() + engine::Vec3{0.0f, 0.4f, 0.0f});
    Run(20);
    EXPECT_EQ(battle.lvCoin - coinsBefore, 50) << "a D coin pays 50";
    EXPECT_EQ(Manager().playerCoinNumber - savedBefore, 50) << "into the saved coins too";
    EXPECT_EQ(Car().coinsPicked, 1);
    EXPECT_FALSE(coin->IsActiveSelf()) << "the coin went back to its queue";
    ASSERT_EQ(Coins().coinD_Poor.size(), 1u);
    EXPECT_EQ(Coins().coinD_Poor.front(), coin);
}

TEST_F(GameSceneTest, AStoneOnTheCarEndsTheBattleAndStopsTheCannon) {
    Start("10 down 375 1000\n");
    Run(200); // past the tutorial card: the battle runs
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    game::BattleManager& battle = Battle();
    game::Stone* stone = battle.CreateStone(Manager()._stoneSmallPrefab.Get(), game::EStoneSizeType::E_Small, game::EStoneType::Normal);
    ASSERT_NE(stone, nullptr);
    Run(1);
    stone->GetTransform().SetPosition(Car().GetTransform().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
    Run(5);
    EXPECT_TRUE(battle.isLosed);
    for (engine::BoxCollider2D* c : Car().boxCollider) EXPECT_FALSE(c->IsEnabled());
    Run(2);
    const long long fired = Bullets().bulletsFired;
    Run(30);
    EXPECT_EQ(Bullets().bulletsFired, fired) << "no bullet leaves after a loss";
    EXPECT_TRUE(Bullets().aLiveBullets.empty()) << "bullets in flight came back";
}

TEST_F(GameSceneTest, ARevivedCarBlinksForThreeSecondsThenIsSolid) {
    Start("10 down 375 1000\n");
    Run(30);
    game::PlayerController& car = Car();
    car.SetInvincible();
    auto shown = [&car] { return car.meshRenderer.front()->IsVisible(); };
    // 45 frames a second: frame k of the revival is at k / 45 s.
    struct Sample { int frame; bool shown; };
    const Sample samples[] = {{1, false}, {6, false}, {7, true}, {13, true}, {14, false}, {20, false}, {21, true}};
    int at = 0;
    for (const Sample& s : samples) {
        Run(s.frame - at);
        at = s.frame;
        EXPECT_EQ(shown(), s.shown) << "frame " << s.frame;
        EXPECT_EQ(car.leftWheel->GetGameObject().IsActiveSelf(), s.shown) << "frame " << s.frame;
        for (engine::BoxCollider2D* c : car.boxCollider) EXPECT_FALSE(c->IsEnabled());
    }
    Run(135 - at); // 3 s
    EXPECT_TRUE(shown());
    EXPECT_FALSE(car.isInvincible);
    for (engine::BoxCollider2D* c : car.boxCollider) EXPECT_TRUE(c->IsEnabled());
}

} // namespace

namespace {

TEST_F(GameSceneTest, TheShootAnimationRunsFasterWithTheFireRateAndSetsTheVolleyRate) {
    // Speed 0.7 + 0.1 × (rate − 1) below 16, 2 from 16 on; one volley per 0.125 s cycle at
    // speed 1, so 7.2, 16.8 and 16 volleys a second for these rates.
    const struct { int rate; float speed; int volleysIn2s; } cases[] = {{3, 0.9f, 14}, {15, 2.1f, 34}, {16, 2.0f, 32}};
    for (const auto& c : cases) {
        Start("10 down 375 1000\n");
        Manager().SetBulletNumberPerSecond(c.rate);
        Run(30);
        EXPECT_FLOAT_EQ(Car().shootAnimSpeed, c.speed) << "rate " << c.rate;
        auto& recoil = *Car().GetGameObject().GetComponent<game::CarBodyContro>();
        const int before = recoil.recoils;
        Run(90);
        EXPECT_NEAR(recoil.recoils - before, c.volleysIn2s, 1) << "rate " << c.rate;
        app.reset();
    }
}

} // namespace

namespace {

TEST_F(GameSceneTest, CoinsFallThroughStonesAndComeToTheFloor) {
    Start();
    Run(2);
    // A fixed ball in the stones' layer right under the coin, and the field's own floor.
    engine::GameObject& ball = engine::Engine::Current().ActiveScene().CreateObject("Ball");
    ball.GetTransform().SetPosition({2.0f, -2.0f, 0.0f});
    ball.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{.radius = 0.8f, .collider = {.filter = game::layers::STONE}});
    engine::GameObject* coin = Coins().GetCoinPrefabFromPoor(game::ECoinType::E_CoinType_B);
    coin->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    auto* body = coin->GetComponent<engine::Rigidbody2D>();
    Run(1);
    body->SetVelocity({0.0f, 0.0f});
    float lowest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        app->RunFrame();
        lowest = std::min(lowest, coin->GetTransform().Position().y);
    }
    EXPECT_LT(lowest, -4.0f) << "the coin went through the ball";
    EXPECT_GT(lowest, -4.75f) << "and stopped on the floor";
    EXPECT_NEAR(coin->GetTransform().Position().y, -4.5f, 0.1f);
}

} // namespace
