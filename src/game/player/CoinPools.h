#pragma once
// The half of the game manager's pools that knows what a coin and a bullet are: the five
// first-in first-out coin queues with their templates, and the return of bullets to the
// bullet pool. It sits on the manager's own object (the progress builder adds it next to
// the manager, the player builder gives it the coin templates), so the operations keep the
// manager's names; a component reaches it through CoinPools::Live().

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/ECoinType.h"

namespace engine { class GameObject; }

namespace game {

class Bullet;

class CoinPools : public engine::Cloneable<CoinPools, engine::Component> {
public:
    /// The coin pools on the live manager's object; nullptr when there is none.
    static CoinPools* Live();

    engine::Ref<engine::GameObject> _coinAPrefab, _coinBPrefab, _coinCPrefab, _coinDPrefab, _coinEPrefab;
    /// Oldest first; they grow whenever a getter finds them empty and never shrink.
    std::deque<engine::GameObject*> coinA_Poor, coinB_Poor, coinC_Poor, coinD_Poor, coinE_Poor;

    engine::GameObject* GetCoinPrefabFromPoor(ECoinType eCoinType);
    void SaveCoinToPoor(engine::GameObject& coinToSave);
    void ClearAllCoins();
    void SaveBullet(Bullet& bulletToSave);

    /// Coins the queues and bullets the bullet pool have made so far, by pool (exit report
    /// and tests); the effect pools report theirs through EffectPools::PoolSizes.
    std::vector<std::pair<std::string, int>> PoolSizes() const;
    /// Coins taken from the queues so far (exit report).
    long long coinsDropped = 0;

    void OnDestroy() override; // hands the scene's coin count to the run's

private:
    std::deque<engine::GameObject*>* CoinQueue(ECoinType type);
    engine::GameObject* CoinTemplate(ECoinType type) const;
    int coinsMade_[5] = {0, 0, 0, 0, 0};
};

} // namespace game
