// A bullet in the game scene meets a stone: the registry finds it, the stone takes the
// bullet's damage once and the bullet goes back to its pool, whether the stone moves
// freely or still slides in with its main collider off.

#include "engine/core/Scene.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/player/Bullet.h"
#include "game/player/BulletInfo.h"
#include "game/player/GameSceneFixture.h"

namespace {

using test::GameSceneTest;

TEST_F(GameSceneTest, ABulletDamagesTheStoneItReachesOnceAndGoesBack) {
    struct Case {
        const char* what;
        bool sliding;
    };
    for (const Case c : {Case{"a free stone", false}, Case{"a stone sliding in", true}}) {
        SCOPED_TRACE(c.what);
        Start();
        Run(2);
        game::BattleManager& battle = Battle();
        // A huge stone that hangs still above the car: no gravity, no floor contact to chip it.
        engine::GameObject& o = engine::Engine::Current().ActiveScene().Instantiate(
            *Manager()._stoneHugePrefab.Get(), {.placed = true, .position = {0.0f, 2.0f, 0.0f}});
        game::Stone& stone = *o.GetComponent<game::Stone>();
        stone.SetStoneModel(game::StoneModel(100, c.sliding, false, game::EStoneType::Normal, game::EStoneSizeType::E_Huge, &battle));
        battle.stoneManager->PushStoneToList(&stone);
        Run(1); // its start
        auto* body = o.GetComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        if (!c.sliding) {
            o.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        ASSERT_EQ(stone.willMoveTo, c.sliding);
        const engine::Vec3 at = o.GetTransform().Position();
        const int scoreBefore = battle.score;

        game::BulletsPool& pool = Bullets();
        game::Bullet* bullet = pool.GetPooledObject();
        ASSERT_NE(bullet, nullptr);
        pool.aLiveBullets.push_back(bullet);
        bullet->GetTransform().SetPosition({at.x, at.y - 2.5f, 0.0f});
        bullet->GetGameObject().SetActive(true);
        bullet->SetBulletInfo(game::BulletInfo(nullptr, 3, at.x));
        Run(30);

        EXPECT_TRUE(pool.aLiveBullets.empty()) << "the stone took the bullet";
        EXPECT_FALSE(bullet->GetGameObject().IsActiveSelf());
        EXPECT_EQ(stone.GetStoneModel().CurrentHp(), 97);
        EXPECT_EQ(battle.score - scoreBefore, 3);
        EXPECT_EQ(stone.willMoveTo, c.sliding) << "still sliding when the bullet arrived";
        app.reset();
    }
}

} // namespace
