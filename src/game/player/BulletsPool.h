#pragma once
// The bullet objects of the battle: every bullet the pool owns, and the ones in flight,
// which the stone registry scans every frame.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

namespace engine { class GameObject; }

namespace game {

class Bullet;

class BulletsPool : public engine::Cloneable<BulletsPool, engine::Behaviour> {
public:
    /// The one pool of the scene (the first set up).
    inline static engine::Ref<BulletsPool> bulletsPoolInstance;

    engine::Ref<engine::GameObject> bulletObj; ///< the bullet template
    int pooledAmount = 5;
    bool lockPoolSize = false;

    std::vector<Bullet*> pooledObjects; ///< every bullet this pool made, in flight or not
    std::vector<Bullet*> aLiveBullets;  ///< bullets in flight, in firing order
    int currentIndex = 0;

    const std::vector<Bullet*>& PooledObjects() const { return pooledObjects; }

    /// Bullets fired, and bullets that came back without a hit (the top line or a lost
    /// battle), since the scene loaded; added to the run's for the exit report.
    long long bulletsFired = 0;
    long long bulletsLeftField = 0;

    /// The next inactive bullet, a new copy when all are in flight, or nullptr when the pool
    /// is locked and full.
    Bullet* GetPooledObject();
    /// Shows `sprite` on every bullet made so far (later copies look like the template).
    void ChangeBulletSprite(engine::SpriteId sprite);
    /// Takes a bullet out of flight: inactive, and off the live list.
    void Recycle(Bullet& bullet);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Bullet* MakeBullet();
};

} // namespace game
