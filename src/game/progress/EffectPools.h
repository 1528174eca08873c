#pragma once
// The game manager's templates and pools ("Poor"): the six effect pools of the scene, found
// by name, and the manager's own first-in first-out queues of match effects and coins. The
// templates are assigned by the scene builders that make them. The coin and bullet halves
// need the coin and the bullet pool, which live in the player layer above this one, so they
// are defined there (game/player/CoinAndBulletPools.cpp). The manager holds the one set of
// pools (it inherits this); a component reaches it through EffectPools::Live().

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/progress/PlayState.h"

namespace engine { class GameObject; class ObjectPool; class Transform; }

namespace game {

class Bullet;
enum class ECoinType : std::int32_t;

class EffectPools : public virtual PlayState {
public:
    /// The live manager's pools; nullptr once its object is destroyed.
    static EffectPools* Live();

    engine::Ref<engine::GameObject> _bulletPrefab;
    engine::Ref<engine::GameObject> _stoneHugePrefab, _stoneLargePrefab, _stoneCenterPrefab, _stoneSmallPrefab;
    engine::Ref<engine::GameObject> _bossStoneHugePrefab, _bossStoneLargePrefab, _bossStoneCenterPrefab, _bossStoneSmallPrefab;
    engine::Ref<engine::GameObject> _hitEffectPrefab, _explodeEffectPrefab, _moneyPrefab, _dustPrefab;
    engine::Ref<engine::GameObject> _shadowPrefab, _firePrefab, _matchEffectPrefab;
    engine::Ref<engine::GameObject> _coinAPrefab, _coinBPrefab, _coinCPrefab, _coinDPrefab, _coinEPrefab;
    engine::Ref<engine::GameObject> _galleryItemPrefab;

    std::string hitEffectPoolName = "HitEffectPool";
    std::string explodeEffectPoolName = "ExplodeEffectPool";
    std::string moneyEffectPoolName = "MoneyEffectPool";
    std::string dustEffectPoolName = "DustEffectPool";
    std::string shadowEffectPoolName = "ShadwEffectPool";
    std::string fireEffectPoolName = "FireEffectPool";
    engine::Ref<engine::ObjectPool> hitEffectPool, explodeEffectPool, moneyEffectPool;
    engine::Ref<engine::ObjectPool> dustEffectPool, shadowEffectPool, fireEffectPool;

    /// Oldest first; they grow whenever a getter finds them empty and never shrink.
    std::deque<engine::GameObject*> matchFirePoor;
    std::deque<engine::GameObject*> coinA_Poor, coinB_Poor, coinC_Poor, coinD_Poor, coinE_Poor;

    void InitPool();
    engine::Transform* GetHitEffectFromPoor();
    engine::Transform* GetExplodeEffectFromPoor();
    engine::Transform* GetMoneyEffect();
    engine::Transform* GetDustEffect();
    engine::Transform* GetShadowEffect();
    engine::Transform* GetFireEffect();
    void SaveHitEffectParticle(engine::Transform& effect);
    void SaveExplodeEffectParticle(engine::Transform& effect);
    void SaveMoneyEffect(engine::Transform& effect);
    void SaveDustEffect(engine::Transform& effect);
    void SaveShadowFeect(engine::Transform& effect);
    void SaveFireEffect(engine::Transform& effect);
    engine::Transform* GetMatchEffectFromPoor();
    void SaveMatchEffectParticle(engine::Transform& effect);
    engine::GameObject* GetCoinPrefabFromPoor(ECoinType eCoinType);
    void SaveCoinToPoor(engine::GameObject& coinToSave);
    void ClearAllCoins();
    void SaveBullet(Bullet& bulletToSave);
    void RecycleAllBullets();

    /// Objects the pools and queues have made so far, by pool (exit report and tests).
    std::vector<std::pair<std::string, int>> PoolSizes() const;
    /// Coins taken from the queues so far (exit report).
    long long coinsDropped = 0;

private:
    std::deque<engine::GameObject*>* CoinQueue(ECoinType type);
    engine::GameObject* CoinTemplate(ECoinType type) const;
    engine::Transform* SpawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name);
    void DespawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name, engine::Transform& effect);
    /// The six effect pools' sizes, then the match queue's (the coin and bullet half adds its own).
    void AddEffectPoolSizes(std::vector<std::pair<std::string, int>>& sizes) const;
    int matchEffectsMade_ = 0;
    int coinsMade_[5] = {0, 0, 0, 0, 0};
};

} // namespace game
