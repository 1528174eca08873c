// A stone's motion and contacts: the slide in from the screen edge, the per-frame work the
// registry calls, the fixed rebound at the floor, and the touches of bullets and the car.

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSounds.h"
#include "game/battle/Stone.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/player/Bullet.h"
#include "game/battle/StoneEvents.h"
#include "game/progress/EffectPools.h"
#include "game/progress/GameConstants.h"
#include "game/progress/StepMover.h"

namespace game {
namespace {

constexpr float SAFE_HALF_WIDTH = GameConstants::SCREEN_SAFE_WIDTH * GameConstants::PARAMS_UNIT * GameConstants::PARAMS_HALF;
// The least sideways speed a floor rebound leaves a stone, as a share of the slide's exit speed.
constexpr float MIN_DRIFT_SHARE = 0.25f;

// How far inside the two entry lines a new stone of each size may appear, in small radii.
float EntryMargin(EStoneSizeType size) {
    switch (size) {
    case EStoneSizeType::E_Small: return 1.0f;
    case EStoneSizeType::E_Center: return 1.5f;
    case EStoneSizeType::E_Large: return 2.0f;
    case EStoneSizeType::E_Huge: return 2.5f;
    }
    return 1.0f;
}

} // namespace

void Stone::InitPosition() {
    const float r = currentStoneRadius;
    const float x = stoneModel.isFromLeft ? -SAFE_HALF_WIDTH - r : SAFE_HALF_WIDTH + r;
    float y = 0.0f;
    if (BattleManager* battle = stoneModel.gameManager.Get()) {
        const float k = EntryMargin(stoneSizeType) * battle->stoneRadius;
        y = engine::Random::Range(battle->SmallLineY() + k, battle->HugeLineY() - k);
    }
    GetTransform().SetPosition({x, y, 0.0f});
}

// The child trigger only matters while the main collider is off; outside the slide it
// ignores every contact anyway, so it leaves the world and costs the step nothing.
void Stone::SetSlideTrigger(bool on) {
    if (slideTrigger) slideTrigger->SetEnabled(on);
}

void Stone::DisablePhysic() {
    if (rb2d) rb2d->SetBodyType(engine::ERigidbodyType2D::Kinematic);
    if (colliders) colliders->SetEnabled(false);
    SetSlideTrigger(true);
}

void Stone::EnablePhysic() {
    if (rb2d) {
        rb2d->SetBodyType(engine::ERigidbodyType2D::Dynamic);
        rb2d->SetVelocity({stoneModel.isFromLeft ? horizontalSpeed : -horizontalSpeed, 0.0f});
        rb2d->SetAngularVelocity(engine::Random::Range(40.0f, maxAngleSpeed));
    }
    if (colliders) colliders->SetEnabled(true);
    SetSlideTrigger(false);
}

bool Stone::KeepInsideField(float slack) {
    const engine::Vec3 at = GetTransform().Position();
    const float limit = SAFE_HALF_WIDTH - currentStoneRadius;
    if (std::fabs(at.x) <= limit + slack && at.y >= (stoneModel.gameManager ? stoneModel.gameManager->playerBottomLineY : -4.7f) - 1.0f)
        return false;
    const float x = std::clamp(at.x, -limit, limit);
    float y = at.y;
    BattleManager* battle = stoneModel.gameManager.Get();
    const float floorY = battle ? battle->playerBottomLineY : -4.7f;
    if (y < floorY - 1.0f) y = battle ? battle->HugeLineY() : 1.0f;
    if (x == at.x && y == at.y) return false;
    GetTransform().SetPosition({x, y, at.z});
    return true;
}

void Stone::AliveStoneState(bool alive) {
    if (rb2d) rb2d->SetSimulated(alive);
}

void Stone::OnUpdate() {
    if (willMoveTo) {
        if (!isAlive) return;
        const float r = currentStoneRadius;
        const float targetX = stoneModel.isFromLeft ? -SAFE_HALF_WIDTH + 1.3f * r : SAFE_HALF_WIDTH - 1.3f * r;
        const engine::Vec3 at = GetTransform().Position();
        if (StepMover::MoveTo(GetGameObject(), {targetX, at.y}, moothingMoveSpeed, false)) {
            EnablePhysic();
            willMoveTo = false;
        }
    }
    // Nothing should ever get a free stone out of the field; if something does, it comes
    // back rather than falling for ever and holding the level open. (A split child is
    // updated once before its start, still where its parent was: that is not leaving.)
    else if (started_ && isAlive && KeepInsideField(2.0f * currentStoneRadius)) {
        engine::Log::Warning("stone ", GetGameObject().Name(), " was outside the field; put back inside");
    }
    ++hitEffectFrameCounter;
    ShowScoreScaleAnim();
    if (engine::GameObject* own = shadow.Get()) {
        if (StoneEvents* events = Events()) {
            const engine::Vec3 at = GetTransform().Position();
            events->shadowMoved.Raise({.shadow = own->GetTransform(), .size = stoneSizeType, .at = {at.x, at.y}});
        }
    }
}

void Stone::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.GetGameObject().CompareTag(contract::TAG_BOTTOM_BORD)) return;
    if (stoneModel.currentHp > 1) {
        const int damage = std::max(1, static_cast<int>(static_cast<float>(stoneModel.currentHp) * 0.05f));
        TakeDamage(damage);
        PlaySound("hit", 1.0f);
    }
    // Raised where the dust was taken from its pool; the floor's shake, which only sets its
    // numbers, comes with it.
    if (StoneEvents* events = Events()) {
        StoneLanded landed{.size = stoneSizeType, .hasContact = false, .contact = {}};
        if (collision.ContactCount() > 0) {
            landed.hasContact = true;
            landed.contact = collision.GetContact(0).point;
        }
        events->landed.Raise(landed);
    }
    engine::Log::Debug("反弹速度校正");
    if (rb2d) {
        const float up = gravitySpeedArray[static_cast<size_t>(static_cast<int>(stoneSizeType) & 3)];
        // A stone left with no sideways speed (a knock from a stone of its size can take all
        // of it) would bounce in one place for ever; along a side wall that is beyond the
        // cannon of a wide car, and the level could never be finished. It drifts toward the
        // middle instead, and the walls keep it moving from then on.
        float vx = rb2d->Velocity().x;
        const float minDrift = MIN_DRIFT_SHARE * horizontalSpeed;
        if (std::fabs(vx) < minDrift) vx = GetTransform().Position().x > 0.0f ? -minDrift : minDrift;
        rb2d->SetVelocity({vx, up});
    }
}

void Stone::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDied || willMoveTo) return;
    engine::GameObject& o = other.GetGameObject();
    if (o.CompareTag(contract::TAG_BULLET)) {
        const Bullet* bullet = o.GetComponent<Bullet>();
        HitByBullet(bullet ? bullet->GetBulletDamage() : 0, o.GetTransform().Position(), true, false, EHitSound::EveryHit);
    } else if (o.CompareTag(contract::TAG_PLAYER)) {
        TouchedCar(true);
    }
}

void Stone::OnTriggerEnterReceive(engine::Collider2D& other) {
    if (isDied) return;
    engine::GameObject& o = other.GetGameObject();
    if (o.CompareTag(contract::TAG_BULLET)) {
        const Bullet* bullet = o.GetComponent<Bullet>();
        // The slide path shows every hit: a stone at the edge is hit rarely, and each hit
        // should read.
        HitByBullet(bullet ? bullet->GetBulletDamage() : 0, o.GetTransform().Position(), false, false, EHitSound::None);
    } else if (o.CompareTag(contract::TAG_PLAYER)) {
        TouchedCar(false);
    }
}

void Stone::TouchedCar(bool fromMainCollider) {
    const engine::Vec3 at = GetTransform().Position();
    engine::Log::Info("current Stone Name:", GetGameObject().Name(), "位置:", at.x, ",", at.y);
    if (BattleManager* battle = stoneModel.gameManager.Get()) battle->Lose();
    if (StoneEvents* events = Events()) events->carHit.Raise({.size = stoneSizeType, .byBody = fromMainCollider});
    if (fromMainCollider) {
        if (NativePlantformCallHelper* host = NativePlantformCallHelper::_instance.Get()) host->CallVibrating(GameConstants::USE_VIBRATE);
    }
    ShowFlash();
}

void Stone::ShowFlash() {
    if (flashAnimator) flashAnimator->SetTrigger("ShowFlash");
}

} // namespace game
