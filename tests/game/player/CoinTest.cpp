// A coin's life: launched up and sideways, slowed at every contact, blinking through its
// last three seconds, back to its queue at eight, and visible again in its next life.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/player/Coin.h"
#include "game/player/CoinPools.h"
#include "game/progress/AddGamePoorManager.h"
#include "support/TestApp.h"

namespace {

// Coins come from the real pool, so a recycled coin can be followed into its next life.
class CoinTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = test::MakeApp([](engine::Scene& s) {
            engine::GameObject& gameManager = s.CreateObject(game::contract::GAME_MANAGER_NAME);
            game::AddGamePoorManager(gameManager);
            auto& m = gameManager.AddComponent<game::CoinPools>();
            engine::GameObject& coin = s.CreateTemplate("Coin-D");
            coin.AddComponent<engine::SpriteRenderer>();
            // No gravity: the coin floats where it is put, so only its clock matters.
            coin.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.gravityScale = 0.0f});
            coin.AddComponent<engine::CircleCollider2D>();
            coin.AddComponent<game::Coin>().coinType = game::ECoinType::E_CoinType_D;
            // The pool builds D coins from this template, the only kind set here, so the tests can
            // drop no other.
            m._coinDPrefab = &coin;
        });
        app->RunFrame();
        manager = game::CoinPools::Live();
    }

    // The result is dereferenced without a check, so a pool that gave no coin would crash the test
    // here.
    game::Coin& Drop() {
        engine::GameObject* o = manager->GetCoinPrefabFromPoor(game::ECoinType::E_CoinType_D);
        return *o->GetComponent<game::Coin>();
    }
    void Run(int frames) { test::RunFrames(*app, frames); }

    std::unique_ptr<engine::App> app;
    game::CoinPools* manager = nullptr;
};

TEST_F(CoinTest, ItIsWorthItsKindAndJumpsUpAndSideways) {
    game::Coin& coin = Drop();
    Run(1);
    EXPECT_EQ(coin.GetCoinNumber(), 50);
    int left = 0;
    // With three in four going left, 400 jumps give 300 on average with a standard deviation of
    // about 8.7. The bounds of 260 and 340 are more than four deviations away, so a chance failure
    // is very rare.
    for (int i = 0; i < 400; ++i) {
        coin.AddRandomVelocity();
        const engine::Vec2 v = coin._rb2d->Velocity();
        EXPECT_GE(std::abs(v.x), 1.0f);
        EXPECT_LE(std::abs(v.x), 2.3f);
        EXPECT_GE(v.y, 2.0f);
        EXPECT_LE(v.y, 3.0f);
        left += v.x < 0.0f;
    }
    EXPECT_GT(left, 260) << "three in four jump to the left";
    EXPECT_LT(left, 340);
}

TEST_F(CoinTest, AContactKeepsSeventyPercentAcrossAndThirtyPercentUp) {
    game::Coin& coin = Drop();
    Run(1);
    coin._rb2d->SetVelocity({3.0f, 5.0f});
    auto& collider = *coin.GetGameObject().GetComponent<engine::CircleCollider2D>();
    // The handler is called directly, with the coin's own collider on both sides and no contact
    // data, so no physics step changes the speed in between: 3 x 0.7 = 2.1 and 5 x 0.3 = 1.5.
    coin.OnCollisionEnter2D(engine::Collision2D(collider, collider, {}));
    EXPECT_NEAR(coin._rb2d->Velocity().x, 2.1f, 1e-5f);
    EXPECT_NEAR(coin._rb2d->Velocity().y, 1.5f, 1e-5f);
}

TEST_F(CoinTest, ItBlinksFromFiveSecondsAndGoesBackAtEight) {
    game::Coin& coin = Drop();
    engine::SpriteRenderer& sprite = *coin.spriteRenderer;
    // 45 frames a second; the coin's clock starts with its first frame.
    Run(226); // 225 frames of life: 5.0 s, blinking starts with the hidden half
    EXPECT_TRUE(coin.GetGameObject().IsActiveSelf());
    // Frame 228 is 227 / 45 = 5.04 s into the life, inside the hidden half.
    Run(2);
    EXPECT_FALSE(sprite.IsVisible()) << "first 0.15 s of a blink period hidden";
    // Frame 235 is at 5.2 s, which is 0.2 s into the 0.3 s blink period and so in its shown half.
    Run(7);
    EXPECT_TRUE(sprite.IsVisible()) << "second 0.15 s shown";
    // Frame 355 is at 7.87 s, just short of the end; ten more frames reach 8.09 s.
    Run(355 - 235);
    EXPECT_TRUE(coin.GetGameObject().IsActiveSelf());
    Run(10); // past 8 s
    EXPECT_FALSE(coin.GetGameObject().IsActiveSelf());
    ASSERT_EQ(manager->coinD_Poor.size(), 1u);
}

TEST_F(CoinTest, ACoinCollectedWhileBlinkingStartsItsNextLifeVisible) {
    game::Coin& coin = Drop();
    Run(228);
    ASSERT_FALSE(coin.spriteRenderer->IsVisible());
    // The coin is given back while its sprite is hidden, so the next life has to undo that state
    // itself.
    coin.RecycleThis();
    game::Coin& again = Drop();
    EXPECT_EQ(&again, &coin);
    Run(1);
    EXPECT_TRUE(again.spriteRenderer->IsVisible());
    EXPECT_TRUE(again.isInvincible);
    // One frame is 0.022 s, so the limit fails if any of the five seconds already lived were
    // carried over.
    EXPECT_LT(again.recycletimer, 0.05f);
}

} // namespace
