#pragma once
// The player's car: follows the finger along the bottom of the field, plays the shoot
// animation whose recoil fires the volleys, collects coins, blinks while invincible after
// a revival, and during a battle steps the 2D physics world by hand.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"
#include "game/player/CarEvents.h"
#include "game/EGameState.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}

namespace game {

class BattleFlow;
class BulletManager;
class UserInput;
class Wheel;

class PlayerController : public engine::Cloneable<PlayerController, engine::Behaviour>,
                         public engine::ContactListener2D {
public:
    /// Physics step per frame while the finger is down, and while it is up.
    static constexpr float STEP_FINGER_DOWN = 0.017f;
    static constexpr float STEP_FINGER_UP = 0.012f;
    /// Invincibility after a revival, and the blink period within it.
    static constexpr float INVINCIBLE_SECONDS = 3.0f;
    static constexpr float BLINK_PERIOD = 0.3f;

    float carWheelRadius = 0.885f;
    float playerMoveSmothing = 20.0f;
    float playerAIMoveSmothing = 3.0f;
    UserInput* pi = nullptr;
    Wheel* leftWheel = nullptr;
    Wheel* rightWheel = nullptr;
    std::vector<engine::BoxCollider2D*> boxCollider;
    engine::Animator* playerAnimator = nullptr;
    /// Every picture of the car; shown and hidden together while blinking.
    std::vector<engine::SpriteRenderer*> meshRenderer;
    /// The coin and upgrade sparkles the views show (on the battle controller).
    engine::Ref<CarEvents> events;
    engine::Ref<BulletManager> bulletManager;
    engine::Ref<BattleFlow> battleManager;
    float shootAnimSpeed = 2.0f;
    bool isInvincible = false;
    float timeSpentInvincible = 0.0f;
    engine::Vec3 leftTarget{-0.5f, 1.0f, 1.0f};
    engine::Vec3 rightTarget{0.5f, 1.0f, 1.0f};
    bool canMove = true;
    bool canFire = true;
    /// Half the width of the car's body and wheels, from its pictures (InitComponents): the
    /// car's centre stays this far inside the field's edges, so none of it leaves the screen.
    float carHalfWidth = 0.0f;

    void InitComponents();
    void CaculateAnimSpeed();
    void ReStorePlayerState();
    void SetInvincible();
    void DisableInput();
    void EnableInput();
    void DisableMove() { canMove = false; }
    void EnableMove() { canMove = true; }
    void DisableFire() { canFire = false; }
    void EnableFire() { canFire = true; }
    void EnableCollision();
    void DisableCollision();
    void MoothingMovePlayer(engine::Vec2 target, float smoothing);
    void MoothingFireAnim();
    void NormalAnim();
    void EmitingBullets();
    static float CaculatorAngle(float distance, float radius);
    void RotateWheels(engine::Vec3 axis, float angle);
    void ShowUpgradeEffect();
    bool isDraging() const;
    bool isClickDown() const;
    bool isClickUp() const;

    /// Coins collected by this car since the scene loaded (exit report).
    long long coinsPicked = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override; // hands coinsPicked to the run's report counts
    const engine::MessageMap& Messages() const override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void StepInvincibility();
    void EndBlinkOutsideBattle(EGameState state);
    void SetCarShown(bool shown);
    float MeasureHalfWidth() const;
};

} // namespace game
