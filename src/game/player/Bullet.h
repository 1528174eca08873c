#pragma once
// One bullet object: it climbs toward its lane until a stone absorbs it or it leaves the
// top of the field, then goes back to the bullet pool.

#include "engine/core/Behaviour.h"
#include "game/player/BulletInfo.h"

namespace game {

class Bullet : public engine::Cloneable<Bullet, engine::Behaviour> {
public:
    /// Bullets at or above this world y have left the field.
    static constexpr float TOP_LINE_Y = 9.0f;

    BulletInfo bulletInfo;

    void SetBulletInfo(const BulletInfo& info) { bulletInfo = info; }
    int GetBulletDamage() const { return bulletInfo.damage; }
    bool GetBulletAliveState() const { return bulletInfo.isAlive; }
    void SetBulletAliveState(bool alive) { bulletInfo.isAlive = alive; }

    void Update() override;
};

} // namespace game
