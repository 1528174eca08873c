#pragma once
// The cannon's fire schedule: turns the saved fire rate and damage into volleys (how many
// bullets each volley holds and what each bullet deals), and lays every volley out across
// the cannon mouth. Lives on the battle controller beside BattleManager.

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/CannonEvents.h"

namespace engine { class GameObject; class Transform; }

namespace game {

class BattleFlow;

class BulletManager : public engine::Cloneable<BulletManager, engine::Behaviour> {
public:
    /// Name of the emit point at the cannon mouth.
    static constexpr const char* EMIT_POS_NAME = "Emit-Pos";

    engine::Ref<engine::GameObject> bulletTemplate; ///< only its sprite's pixel size is read
    engine::Ref<engine::GameObject> emitTransform;  ///< "Emit-Pos"

    int bulletNumberPerSecond = 0;
    float bulletDamage = 0.0f;
    float delayDistance = 0.04f;
    float bulletWidth = 0.0f;  ///< sprite pixels
    float bulletHeight = 0.0f; ///< sprite pixels
    std::vector<int> willEmitBulletInfoList; ///< damage list, one entry per bullet
    std::vector<int> bulletColsList;         ///< count list, one entry per volley
    int readPos = 0;
    int numberReadIndex = 0;
    float fireDurationTimer = 0.0f;
    std::array<int, 14> bulletCols{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::array<int, 14> bulletPerSecondDegreen{16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224};
    engine::Ref<BattleFlow> battleManager;

    void InitParams(int multipli = 1);
    void CaculateBulletList();
    void CaculateBulletList(int multiplies);
    /// One volley; reached once per recoil of the car.
    void EmitingBullets();
    int GetBulletNumber();
    int GetBulletDamage();
    void EmitBullets(int number);
    void ShowFireEffect();
    void ShowMatchEffect();
    static std::vector<int>& ListRandom(std::vector<int>& list);
    bool PlayerIsVailed() const;

    int BulletNumberPerSecond() const { return bulletNumberPerSecond; }
    void SetBulletNumberPerSecond(int value) { bulletNumberPerSecond = value; }
    float BulletDamage() const { return bulletDamage; }
    void SetBulletDamage(float value) { bulletDamage = value; }

    /// The flashes the views show.
    CannonEvents events;

    /// Bullets a locked, exhausted pool could not supply.
    long long bulletsSkipped = 0;

    void Awake() override;
    void Start() override;

private:
    engine::Transform* EmitPoint();
    void FireOne(float ex, float ey, float laneX);
    bool warnedEmptyPool_ = false;
};

} // namespace game
