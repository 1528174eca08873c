/*
 * Keeps bullets for reuse instead of creating one per shot. An inactive bullet is free:
 * GetPooledObject returns one, the caller activates it and appends it to aLiveBullets, and Recycle
 * undoes both steps. The first pool to wake registers itself as the shared instance.
 */
#include "game/player/BulletsPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Bullet.h"
#include "game/progress/RunFigures.h"

namespace game {

void BulletsPool::Awake() {
    if (!bulletsPoolInstance) bulletsPoolInstance = this;
}

void BulletsPool::OnDestroy() {
    if (bulletsPoolInstance == this) bulletsPoolInstance.Reset();
    if (RunFigures* run = RunFigures::Find()) {
        run->bulletsFired += bulletsFired;
        run->bulletsLeftField += bulletsLeftField;
    }
}

void BulletsPool::Start() {
    aLiveBullets.clear();
    // The live list never holds more than the pool owns; reserving keeps volleys from
    // allocating once the pool has grown to the battle's need.
    aLiveBullets.reserve(static_cast<size_t>(std::max(pooledAmount, 64)));
    for (int i = 0; i < pooledAmount; ++i)
        if (Bullet* b = MakeBullet()) b->GetGameObject().SetActive(false);
}

Bullet* BulletsPool::MakeBullet() {
    if (!bulletObj) return nullptr;
    // Bullets live under the pool, so they go when the pool's object goes.
    engine::GameObject& copy = engine::Instantiate(*bulletObj, {.parent = &GetTransform(), .worldPositionStays = true});
    Bullet* bullet = copy.GetComponent<Bullet>();
    if (!bullet) bullet = &copy.AddComponent<Bullet>();
    pooledObjects.push_back(bullet);
    if (aLiveBullets.capacity() < pooledObjects.size()) aLiveBullets.reserve(pooledObjects.size() * 2);
    return bullet;
}

Bullet* BulletsPool::GetPooledObject() {
    const int count = static_cast<int>(pooledObjects.size());
    for (int k = 0; k < count; ++k) {
        // Searches in a ring from the slot after the last one handed out: with five bullets and
        // currentIndex 3 the order is 3, 4, 0, 1, 2.
        const int i = (currentIndex + k) % count;
        Bullet* b = pooledObjects[static_cast<size_t>(i)];
        if (!b->GetGameObject().IsActiveSelf()) {
            currentIndex = (i + 1) % count;
            return b;
        }
    }
    if (lockPoolSize) return nullptr;
    Bullet* made = MakeBullet();
    // The copy may be active like its template; it has to leave here inactive, as a reused bullet
    // does.
    if (made) made->GetGameObject().SetActive(false);
    return made;
}

void BulletsPool::Recycle(Bullet& bullet) {
    bullet.GetGameObject().SetActive(false);
    // Erasing shifts later entries down, which keeps the firing order but moves indexes under a
    // loop over the list. A bullet already off it is just deactivated.
    auto it = std::find(aLiveBullets.begin(), aLiveBullets.end(), &bullet);
    if (it != aLiveBullets.end()) aLiveBullets.erase(it);
}

void BulletsPool::ChangeBulletSprite(engine::SpriteId sprite) {
    for (Bullet* b : pooledObjects)
        if (auto* r = b->GetGameObject().GetComponent<engine::SpriteRenderer>()) r->SetSprite(sprite);
}

} // namespace game
