#pragma once
// The game manager's templates and pools ("Poor"): the six effect pools of the scene, found
// by name, and the manager's own first-in first-out queue of match effects. The templates
// are assigned by the scene builders that make them. The coin queues and the return of
// bullets need the coin and the bullet pool of the player layer above, so they are a
// component of that layer on the manager's object (game/player/CoinPools.h). The manager
// holds the one set of pools (it inherits this); a component reaches it through
// EffectPools::Live().

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/progress/PlayState.h"

namespace engine { class GameObject; class ObjectPool; class Transform; }

namespace game {

class EffectPools : public virtual PlayState {
public:
    /// The live manager's pools; nullptr once its object is destroyed.
    static EffectPools* Live();
    /// The live manager's object, which also carries the pools of the layers above; nullptr
    /// once it is destroyed.
    static engine::GameObject* LiveObject();

    engine::Ref<engine::GameObject> _bulletPrefab;
    engine::Ref<engine::GameObject> _stoneHugePrefab, _stoneLargePrefab, _stoneCenterPrefab, _stoneSmallPrefab;
    engine::Ref<engine::GameObject> _bossStoneHugePrefab, _bossStoneLargePrefab, _bossStoneCenterPrefab, _bossStoneSmallPrefab;
    engine::Ref<engine::GameObject> _hitEffectPrefab, _explodeEffectPrefab, _moneyPrefab, _dustPrefab;
    engine::Ref<engine::GameObject> _shadowPrefab, _firePrefab, _matchEffectPrefab;
    engine::Ref<engine::GameObject> _galleryItemPrefab;

    std::string hitEffectPoolName = "HitEffectPool";
    std::string explodeEffectPoolName = "ExplodeEffectPool";
    std::string moneyEffectPoolName = "MoneyEffectPool";
    std::string dustEffectPoolName = "DustEffectPool";
    std::string shadowEffectPoolName = "ShadwEffectPool";
    std::string fireEffectPoolName = "FireEffectPool";
    engine::Ref<engine::ObjectPool> hitEffectPool, explodeEffectPool, moneyEffectPool;
    engine::Ref<engine::ObjectPool> dustEffectPool, shadowEffectPool, fireEffectPool;

    /// Oldest first; it grows whenever the getter finds it empty and never shrinks.
    std::deque<engine::GameObject*> matchFirePoor;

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
    void RecycleAllBullets();

    /// Objects the six effect pools and the match queue have made so far, by pool (exit
    /// report and tests); the coin queues and the bullet pool report through CoinPools.
    std::vector<std::pair<std::string, int>> PoolSizes() const;

private:
    engine::Transform* SpawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name);
    void DespawnEffect(engine::Ref<engine::ObjectPool>& pool, const std::string& name, engine::Transform& effect);
    int matchEffectsMade_ = 0;
};

} // namespace game
