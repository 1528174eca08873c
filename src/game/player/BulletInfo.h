#pragma once
// The record one bullet carries for one flight: its speed, its lane and its damage.

namespace game {

class BulletManager;

struct BulletInfo {
    static constexpr float DEFAULT_SPEED = 10.575f;

    float moveSpeed = DEFAULT_SPEED;
    float targetPosX = 0.0f;
    int damage = 1;
    bool isAlive = true;
    BulletManager* mBulletManager = nullptr;

    BulletInfo() = default;
    BulletInfo(BulletManager* manager, int damage_, float laneX, float speed = DEFAULT_SPEED)
        : moveSpeed(speed), targetPosX(laneX), damage(damage_), isAlive(true), mBulletManager(manager) {}
};

} // namespace game
