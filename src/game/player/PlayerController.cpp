/*
 * Drives the car from the battle state and the finger. Awake gathers the parts through
 * InitComponents, and Update then picks one of three modes: battle, where the car follows
 * UserInput and the physics world is stepped by hand; GameStart, where it drifts between two
 * targets; and the rest, where physics runs by itself. Movement, firing and collisions have
 * separate switches. Volleys and set-up can also be triggered by name through Messages, and
 * collected coins arrive through the trigger callback.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/player/BattleFlow.h"
#include "game/player/BulletManager.h"
#include "game/player/Coin.h"
#include "game/player/UserInput.h"
#include "game/player/Wheel.h"
#include "game/progress/GameConstants.h"
#include "game/progress/PlayState.h"
#include "game/progress/PlayerSave.h"
#include "game/progress/RunFigures.h"

namespace game {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float FIELD_HALF_WIDTH = GameConstants::SCREEN_SAFE_WIDTH * GameConstants::PARAMS_UNIT * GameConstants::PARAMS_HALF;
// The part of the car that must stay on the screen: body, cannon and wheels (its ground
// shadow, outside it, may spill past the edge).
constexpr const char* CAR_BODY_ROOT = "root";
constexpr engine::Vec3 ROLL_AXIS{0.0f, 0.0f, -1.0f};

// GamePause is not among these, so a pause takes the last branch of Update and is handled by
// EndBlinkOutsideBattle.
bool InBattleStates(EGameState s) {
    return s == EGameState::GameGuideStart || s == EGameState::GamePre || s == EGameState::GameBattle ||
           s == EGameState::GameWin;
}

} // namespace

void PlayerController::Awake() { InitComponents(); }

void PlayerController::OnDestroy() {
    if (RunFigures* run = RunFigures::Find()) run->coinsPicked += coinsPicked;
}

void PlayerController::Start() { CaculateAnimSpeed(); }

// Can run again through Messages, so it clears the wheels and the picture list before refilling
// them. The wheels must be found before the pictures are sorted, since the sorting compares
// against them.
void PlayerController::InitComponents() {
    engine::GameObject& car = GetGameObject();
    if (engine::GameObject* input = engine::GameObject::FindWithTag(contract::TAG_INPUT)) pi = input->GetComponent<UserInput>();
    playerAnimator = car.GetComponent<engine::Animator>();
    boxCollider = car.GetComponents<engine::BoxCollider2D>();
    leftWheel = rightWheel = nullptr;
    if (engine::Transform* w = car.GetTransform().Find(contract::CAR_LEFT_WHEEL_PATH)) leftWheel = w->GetGameObject().GetComponent<Wheel>();
    if (engine::Transform* w = car.GetTransform().Find(contract::CAR_RIGHT_WHEEL_PATH)) rightWheel = w->GetGameObject().GetComponent<Wheel>();
    // The wheels blink by their active flag; every other picture of the car by visibility.
    meshRenderer.clear();
    for (engine::SpriteRenderer* r : car.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const bool onWheel = (leftWheel && &r->GetGameObject() == &leftWheel->GetGameObject()) ||
                             (rightWheel && &r->GetGameObject() == &rightWheel->GetGameObject());
        if (!onWheel) meshRenderer.push_back(r);
    }
    carHalfWidth = MeasureHalfWidth();
    if (engine::GameObject* battle = engine::GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER)) {
        bulletManager = battle->GetComponent<BulletManager>();
        battleManager = battle->GetComponent<BattleFlow>();
        events = battle->GetComponent<CarEvents>();
    }
    // Raised last, so that subscribers find the wheels, pictures and half width already set.
    if (CarEvents* e = events.Get()) e->dressed.Raise(car);
}

// Takes the farthest reach of any picture from the car's centre. A picture 1.2 wide whose middle
// lies 0.5 to the side reaches 0.5 + 0.6 = 1.1.
float PlayerController::MeasureHalfWidth() const {
    const engine::Transform& car = GetTransform();
    const engine::Transform* root = car.Find(CAR_BODY_ROOT);
    if (!root) return 0.0f;
    const float x = car.Position().x;
    float half = 0.0f;
    for (engine::SpriteRenderer* r : root->GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Unturned sizes: a wheel's picture is the square its round art fills.
        const engine::Transform& t = r->GetGameObject().GetTransform();
        // The absolute value keeps a mirrored picture, with negative scale, from counting as a
        // negative width.
        const float w = std::fabs(r->Size().x * t.LossyScale().x) * 0.5f;
        half = std::max(half, std::fabs(t.Position().x - x) + w);
    }
    // A car wider than the field would have nowhere to go: it keeps to the middle.
    return std::min(half, FIELD_HALF_WIDTH);
}

// The animation speeds up with the bullet rate: 3 per second gives 0.7 + 0.1 * 2 = 0.9, and from
// 16 on it is fixed at 2.0. Without a live save the rate counts as 3.
void PlayerController::CaculateAnimSpeed() {
    PlayerSave* gm = PlayerSave::Live();
    const int f = gm ? gm->BulletNumberPerSecond() : 3;
    if (f < 16) {
        shootAnimSpeed = 0.7f + 0.1f * static_cast<float>(f - 1);
        engine::Log::Info("动画速度:", shootAnimSpeed);
    } else {
        shootAnimSpeed = 2.0f;
    }
}

void PlayerController::ReStorePlayerState() {
    EnableCollision();
    canMove = true;
    canFire = true;
    CaculateAnimSpeed();
}

// The colliders stay off until StepInvincibility or EndBlinkOutsideBattle ends the state. The
// timer is not reset here, so a call during a running blink does not lengthen it.
void PlayerController::SetInvincible() {
    isInvincible = true;
    canMove = true;
    canFire = true;
    DisableCollision();
}

void PlayerController::DisableInput() {
    canMove = false;
    canFire = false;
    DisableCollision();
}

void PlayerController::EnableInput() {
    EnableCollision();
    canMove = true;
    canFire = true;
}

void PlayerController::EnableCollision() {
    for (engine::BoxCollider2D* c : boxCollider) c->SetEnabled(true);
}

void PlayerController::DisableCollision() {
    for (engine::BoxCollider2D* c : boxCollider) c->SetEnabled(false);
}

void PlayerController::MoothingMovePlayer(engine::Vec2 target, float smoothing) {
    engine::Transform& t = GetTransform();
    const engine::Vec3 p = t.Position();
    // The finger reaches the screen's edges; the car stops where its own side meets them.
    const float reach = FIELD_HALF_WIDTH - carHalfWidth;
    // MeasureHalfWidth caps the half width at the field's, so reach never drops below zero and the
    // clamp bounds stay in order.
    const engine::Vec3 goal{std::clamp(target.x, -reach, reach), p.y, 0.0f};
    // Covers a share of the remaining gap each frame: 0.016 s at smoothing 20 closes 32 percent. A
    // 0.1 s frame would give 2, which the clamp cuts to 1 so the car lands on the goal instead of
    // passing it.
    engine::Vec3 next = engine::Lerp(p, goal, engine::Clamp01(engine::Time::DeltaTime() * smoothing));
    next.z = 0.0f;
    t.SetPosition(next);
    // Uses the distance really moved, so the wheels stand still when the car is held at the edge.
    RotateWheels(ROLL_AXIS, CaculatorAngle(next.x - p.x, carWheelRadius));
}

void PlayerController::MoothingFireAnim() {
    if (!playerAnimator) return;
    playerAnimator->SetBool("shoot", true);
    playerAnimator->SetSpeed(shootAnimSpeed);
}

void PlayerController::NormalAnim() {
    if (!playerAnimator) return;
    playerAnimator->SetBool("shoot", false);
    playerAnimator->SetSpeed(1.0f);
}

// Update only plays the shoot animation; the volley itself is fired when this is called by name
// through Messages.
void PlayerController::EmitingBullets() {
    if (BulletManager* bm = bulletManager.Get()) bm->EmitingBullets();
}

// Arc length to degrees: rolling 0.885 on a wheel of radius 0.885 turns it 180 / PI, about 57.3.
// The sign follows the direction of travel; the radius must not be zero.
float PlayerController::CaculatorAngle(float distance, float radius) { return distance * 180.0f / (radius * PI); }

void PlayerController::RotateWheels(engine::Vec3 axis, float angle) {
    if (leftWheel) leftWheel->RotateTo(axis, angle);
    if (rightWheel) rightWheel->RotateTo(axis, angle);
}

void PlayerController::ShowUpgradeEffect() {
    if (CarEvents* e = events.Get()) e->upgraded.Raise(GetGameObject());
}

// Both flags are needed, because UserInput sets isClickDown on the press and swaps it for
// isTouched once the finger drags.
bool PlayerController::isDraging() const { return pi && (pi->isTouched || pi->isClickDown); }
bool PlayerController::isClickDown() const { return pi && pi->isClickDown; }
bool PlayerController::isClickUp() const { return pi && pi->isClickUp; }

void PlayerController::Update() {
    BattleFlow* bm = battleManager.Get();
    // Without a battle flow the state counts as Delay, which leads to the last branch and
    // automatic physics.
    const EGameState state = bm ? bm->GameState() : EGameState::Delay;
    if (InBattleStates(state)) {
        // The autopilot plays with a finger too, so this is the one place the world steps.
        engine::Physics2D::SetAutoSimulation(false);
        // A fixed step per frame, not the frame time: over 60 frames the world advances 0.72 s
        // with the finger up and 1.02 s with it down.
        float step = STEP_FINGER_UP;
        if (isDraging()) {
            if (canMove) MoothingMovePlayer(pi->currentPos, playerMoveSmothing);
            if (canFire) MoothingFireAnim();
            else NormalAnim();
            step = STEP_FINGER_DOWN;
        } else {
            NormalAnim();
        }
        // Stepped after the move, so contacts are found at the car's new place.
        engine::Physics2D::Simulate(step);
        StepInvincibility();
    } else if (state == EGameState::GameStart) {
        const engine::Vec3 goal = PlayState::isMovingLeft ? leftTarget : rightTarget;
        // Only x matters, as MoothingMovePlayer keeps the car's own height. The side comes from
        // the flag RunAnimListener sets.
        MoothingMovePlayer({goal.x, goal.y}, playerAIMoveSmothing);
    } else {
        if (playerAnimator) {
            playerAnimator->SetBool("shoot", false);
            playerAnimator->SetSpeed(1.0f);
        }
        engine::Physics2D::SetAutoSimulation(true);
    }
    if (!InBattleStates(state)) EndBlinkOutsideBattle(state);
}

void PlayerController::EndBlinkOutsideBattle(EGameState state) {
    if (!isInvincible) return;
    // The blink only runs in battle: left there it would freeze wherever it was, and a car
    // caught in a hidden moment would stay hidden through the win screen and into the next
    // level. A pause keeps what is left of the invincibility for the resumed battle; any
    // other way out of the battle ends it.
    SetCarShown(true);
    // Leaves the flag, the elapsed time and the disabled colliders as they are, so the blink goes
    // on where it stopped.
    if (state == EGameState::GamePause) return;
    isInvincible = false;
    timeSpentInvincible = 0.0f;
    EnableCollision();
}

void PlayerController::StepInvincibility() {
    if (!isInvincible) return;
    timeSpentInvincible += engine::Time::DeltaTime();
    if (timeSpentInvincible < INVINCIBLE_SECONDS) {
        // Hidden first, then shown: 1.0 s leaves 0.1 of the period, hidden; 1.1 s leaves 0.2,
        // shown.
        SetCarShown(std::fmod(timeSpentInvincible, BLINK_PERIOD) > BLINK_PERIOD / 2);
    } else {
        SetCarShown(true);
        isInvincible = false;
        // SetInvincible relies on this zero for the next full three seconds.
        timeSpentInvincible = 0.0f;
        EnableCollision();
    }
}

void PlayerController::SetCarShown(bool shown) {
    for (engine::SpriteRenderer* r : meshRenderer) r->SetVisible(shown);
    if (leftWheel) leftWheel->GetGameObject().SetActive(shown);
    if (rightWheel) rightWheel->GetGameObject().SetActive(shown);
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(contract::TAG_COIN)) return;
    Coin* coin = object.GetComponent<Coin>();
    // RecycleThis deactivates the coin, so a second contact with the same coin, for instance from
    // another of the car's colliders, is not counted again.
    if (!coin || !object.IsActiveInHierarchy()) return;
    // Raised before RecycleThis, while the coin is still where it was collected.
    if (CarEvents* e = events.Get()) e->coinGained.Raise({.at = coin->GetTransform().Position(), .image = coin->particleImage});
    if (BattleFlow* bm = battleManager.Get()) bm->UpdateCoin(coin->GetCoinNumber());
    ++coinsPicked;
    coin->RecycleThis();
}

const engine::MessageMap& PlayerController::Messages() const {
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::EMITING_BULLETS, engine::Op(&PlayerController::EmitingBullets)},
        {"ShowUpgradeEffect", engine::Op(&PlayerController::ShowUpgradeEffect)},
        {"InitComponents", engine::Op(&PlayerController::InitComponents)},
    });
    return map;
}

} // namespace game
