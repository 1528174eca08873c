#include "game/player/BulletsPool.h"

#include "game/player/Bullet.h"

namespace game {

Bullet* BulletsPool::GetPooledObject() { return nullptr; }
void BulletsPool::ChangeBulletSprite(engine::SpriteId) {}
void BulletsPool::Recycle(Bullet&) {}
void BulletsPool::Awake() {
    if (!bulletsPoolInstance) bulletsPoolInstance = this;
}
void BulletsPool::Start() {}
void BulletsPool::OnDestroy() {
    if (bulletsPoolInstance == this) bulletsPoolInstance.Reset();
}
Bullet* BulletsPool::MakeBullet() { return nullptr; }

} // namespace game
