#include "game/player/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/BulletManager.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"

namespace game {

void Bullet::Update() {
    // The climb speeds up every frame, whatever the frame time: a per-frame rule.
    bulletInfo.moveSpeed += 0.2f;
    const bool lost = bulletInfo.mBulletManager && !bulletInfo.mBulletManager->PlayerIsVailed();
    engine::Transform& t = GetTransform();
    if (lost || t.Position().y >= TOP_LINE_Y) {
        if (BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get()) ++pool->bulletsLeftField;
        if (CoinPools* manager = CoinPools::Live()) manager->SaveBullet(*this);
        else GetGameObject().SetActive(false);
        return;
    }
    const float dt = engine::Time::DeltaTime();
    engine::Vec3 p = t.Position();
    p.x = engine::Lerp(p.x, bulletInfo.targetPosX, engine::Clamp01(dt * 15.0f));
    p.z = 0.0f;
    // The bullet's up axis is world up: bullets are never turned.
    p.y += bulletInfo.moveSpeed * dt;
    t.SetPosition(p);
}

} // namespace game
