// The pools in a running battle: once warm they stop growing, and once a level is over
// every bullet, coin and effect has gone back.

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/battle/AutopilotMenuPlay.h"
#include "game/player/Bullet.h"
#include "game/player/Coin.h"
#include "game/presentation/effects/ParticleController.h"
#include "game/player/GameSceneFixture.h"

namespace {

using test::GameSceneTest;

std::map<std::string, int> Sizes(const game::EffectPools& m, const game::CoinPools& coins) {
    std::map<std::string, int> sizes;
    for (const auto& [name, count] : m.PoolSizes()) sizes[name] = count;
    for (const auto& [name, count] : coins.PoolSizes()) sizes[name] = count;
    return sizes;
}

void Show(engine::Transform* effect, engine::Vec3 at) {
    if (!effect) return;
    effect->SetPosition(at);
    effect->GetGameObject().GetComponent<game::ParticleController>()->ShowEffect();
}

TEST_F(GameSceneTest, ASteadyBattleStopsMakingObjectsOnceThePoolsAreWarm) {
    // The finger stays down, so volleys leave all the time; the car cannot be hit, and every
    // second a stone's worth of hits, a break, dust and coins happen somewhere on the field.
    Start("10 down 375 1000\n");
    Run(200); // past the tutorial card: the battle runs, and is never won
    ASSERT_EQ(Battle().GameState(), game::EGameState::GameBattle);
    // Only this test's load: the field is cleared and no stone comes in any more.
    Battle().currentLevelModel->mTotalExp = 1000000;
    Battle().stoneNumber = 1000000;
    for (const engine::Ref<game::Stone>& stone : std::vector(Battle().stoneManager->ALiveStones()))
        if (stone) stone->DestoryThis();
    Car().DisableCollision();
    game::EffectPools& m = Manager();
    game::CoinPools& coins = Coins();
    auto second = [&] {
        const engine::Vec3 at{engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-3.0f, 4.0f), 0.0f};
        for (int i = 0; i < 3; ++i) Show(m.GetHitEffectFromPoor(), at);
        Show(m.GetExplodeEffectFromPoor(), at);
        Show(m.GetDustEffect(), {at.x, -4.7f, 0.0f});
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* coin = coins.GetCoinPrefabFromPoor(static_cast<game::ECoinType>(i % 5));
            coin->GetComponent<game::Coin>()->AddRandomVelocity();
            coin->GetTransform().SetPosition(at);
        }
        Run(45);
    };
    for (int s = 0; s < 20; ++s) second(); // warm: longer than a coin lives
    const std::map<std::string, int> warm = Sizes(m, coins);
    const long long firedWarm = Bullets().bulletsFired;
    for (int s = 0; s < 40; ++s) second();
    EXPECT_GT(Bullets().bulletsFired, firedWarm + 100) << "the cannon kept firing";
    EXPECT_EQ(Sizes(m, coins), warm);
}

TEST_F(GameSceneTest, AfterAWonLevelEverythingIsBackInItsPool) {
    Start({}, /*autopilot=*/true);
    game::AutopilotMenuPlay& hands = *Car().GetGameObject().GetComponent<game::AutopilotMenuPlay>();
    int frames = 0;
    while (Battle().GameState() != game::EGameState::ReGame && frames < 45 * 120) {
        app->RunFrame();
        ++frames;
    }
    ASSERT_EQ(Battle().GameState(), game::EGameState::ReGame);
    hands.SetEnabled(false); // wait on the "drag to play" screen
    Run(45 * 9);             // longer than any coin or effect lives

    game::EffectPools& m = Manager();
    game::CoinPools& coins = Coins();
    EXPECT_TRUE(Bullets().aLiveBullets.empty());
    for (game::Bullet* b : Bullets().pooledObjects) EXPECT_FALSE(b->GetGameObject().IsActiveSelf());
    const std::map<std::string, int> made = Sizes(m, coins);
    EXPECT_EQ(static_cast<int>(coins.coinA_Poor.size()), made.at("coinA_Poor"));
    EXPECT_EQ(static_cast<int>(coins.coinB_Poor.size()), made.at("coinB_Poor"));
    EXPECT_EQ(static_cast<int>(coins.coinC_Poor.size()), made.at("coinC_Poor"));
    EXPECT_EQ(static_cast<int>(m.matchFirePoor.size()), made.at("matchFirePoor"));
    for (const std::string& name : {m.hitEffectPoolName, m.explodeEffectPoolName, m.moneyEffectPoolName,
                                    m.dustEffectPoolName, m.fireEffectPoolName})
        EXPECT_EQ(engine::PoolManager::Find(name)->CountSpawned(), 0) << name;
    const int stones = static_cast<int>(Battle().stoneManager->ALiveStones().size());
    EXPECT_EQ(engine::PoolManager::Find(m.shadowEffectPoolName)->CountSpawned(), stones) << "one shadow per stone left";
}

} // namespace
