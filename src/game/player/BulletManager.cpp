/*
 * Turns a fire rate and a damage value into two lists, volley sizes and bullet damages, and reads
 * them in turn as the cannon fires. CaculateBulletList fills both lists, and Start runs it once at
 * multiplier 1. In a firing state EmitingBullets takes a volley size, spreads that many lanes
 * around the emit point, and gives each lane a pooled bullet with its own damage. Bullets keep a
 * pointer back here and ask PlayerIsVailed while they fly.
 */
#include "game/player/BulletManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/SoundPlayer.h"
#include "game/player/BattleFlow.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/progress/EffectPools.h"

namespace game {

void BulletManager::Awake() {
    battleManager = GetGameObject().GetComponent<BattleFlow>();
    if (bulletTemplate)
        if (auto* sprite = bulletTemplate->GetComponent<engine::SpriteRenderer>()) {
            const engine::Vec2 size = engine::SpriteLibrary::NativeSize(sprite->Sprite());
            bulletWidth = size.x;
            bulletHeight = size.y;
        }
}

void BulletManager::Start() {
    EmitPoint();
    InitParams(1);
    CaculateBulletList();
}

engine::Transform* BulletManager::EmitPoint() {
    if (!emitTransform) emitTransform = engine::GameObject::Find(EMIT_POS_NAME);
    return emitTransform ? &emitTransform->GetTransform() : nullptr;
}

void BulletManager::InitParams(int multipli) {
    EffectPools* gm = EffectPools::Live();
    // The multiplier raises the rate only, not the damage. With no EffectPools the cannon falls
    // back to 3 bullets a second at damage 1.
    bulletNumberPerSecond = multipli * (gm ? gm->BulletNumberPerSecond() : 3);
    bulletDamage = gm ? gm->bulletDamage : 1.0f;
    readPos = 0;
}

void BulletManager::CaculateBulletList() { CaculateBulletList(1); }

void BulletManager::CaculateBulletList(int m) {
    willEmitBulletInfoList.clear();
    bulletColsList.clear();
    InitParams(m);
    EffectPools* gm = EffectPools::Live();
    const int n = bulletNumberPerSecond;
    const float d = bulletDamage;
    engine::Log::Info("当前的总伤害", (gm ? gm->GetHurtDamagePerSecond() : 0.0f) * static_cast<float>(m), " 速度:",
                      gm ? gm->BulletNumberPerSecond() : 0, " 伤害:", d);

    willEmitBulletInfoList.assign(static_cast<size_t>(std::max(n, 0)), static_cast<int>(d));

    // c is the narrowest volley whose threshold covers n, at 16 bullets a second per column: n =
    // 40 passes 16 and 32 and stops at 48, so c = 3. From 224 on it stays at 14.
    int c = bulletCols.back();
    if (n < bulletPerSecondDegreen.back())
        for (size_t i = 0; i < bulletPerSecondDegreen.size(); ++i)
            if (bulletPerSecondDegreen[i] >= n) { c = bulletCols[i]; break; }

    const int e = n - 16 * c;
    if (e < 0 && c >= 2) {
        // Sixteen volleys that add up to n: for n = 40 and c = 3, 40 - 32 = 8 volleys of 3 and 48
        // - 40 = 8 volleys of 2 make 24 + 16 = 40 bullets.
        bulletColsList.insert(bulletColsList.end(), static_cast<size_t>(n - 16 * (c - 1)), c);
        bulletColsList.insert(bulletColsList.end(), static_cast<size_t>(16 * c - n), c - 1);
        ListRandom(bulletColsList);
    } else if (e < 0) {
        bulletColsList.push_back(1);
    } else if (e == 0) {
        bulletColsList.push_back(c);
    } else {
        // Past the widest volley the extra rate becomes double damage on some bullets.
        for (int i = 0; i < e && i < n; ++i) willEmitBulletInfoList[static_cast<size_t>(i)] *= 2;
        bulletColsList.push_back(14);
    }
}

std::vector<int>& BulletManager::ListRandom(std::vector<int>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = engine::Random::Range(0, count - 1);
        if (j != i) std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
    return list;
}

int BulletManager::GetBulletNumber() {
    const int count = static_cast<int>(bulletColsList.size());
    int result = 1;
    // A rebuild can replace a 16-entry list with a single entry while the index stays high; such a
    // read, or an empty list, gives a volley of one.
    if (numberReadIndex <= count - 1) result = bulletColsList[static_cast<size_t>(numberReadIndex)];
    ++numberReadIndex;
    if (numberReadIndex >= count - 1) numberReadIndex = 0;
    return result;
}

int BulletManager::GetBulletDamage() {
    const int count = static_cast<int>(willEmitBulletInfoList.size());
    if (count == 0) return 1; // the fire rate is at least 1, so only a broken save gets here
    if (readPos >= count) readPos = 0;
    const int result = willEmitBulletInfoList[static_cast<size_t>(readPos)];
    ++readPos;
    if (readPos >= count - 1) readPos = 0;
    return result;
}

// Polled by Bullet::Update: once this turns false, bullets in flight leave the field without a
// hit. With no battle flow the battle counts as not lost.
bool BulletManager::PlayerIsVailed() const {
    BattleFlow* bm = battleManager.Get();
    return !bm || !bm->IsLosed();
}

void BulletManager::EmitingBullets() {
    BattleFlow* bm = battleManager.Get();
    if (!bm) return;
    switch (bm->GameState()) {
    case EGameState::GameGuideStart:
    case EGameState::GamePre:
    case EGameState::GameBattle:
        ShowFireEffect();
        EmitBullets(GetBulletNumber());
        break;
    case EGameState::GameWin:
        ShowMatchEffect();
        break;
    default:
        break;
    }
}

void BulletManager::ShowFireEffect() {
    // Counts calls, not seconds: the first call lifts the timer from 0 to 0.1 and returns, the
    // second finds it past 0.09, flashes and resets it, so every second volley flashes.
    if (fireDurationTimer < 0.09f) {
        fireDurationTimer += 0.1f;
        return;
    }
    events.muzzleFlash.Raise(EmitPoint());
    fireDurationTimer = 0.0f;
}

void BulletManager::ShowMatchEffect() {
    engine::Transform* emit = EmitPoint();
    // The sound only sets the sound player's frame counter, so the fireworks, taken from
    // their pool by the view, may follow it. (A scene without a sound player fires silently.)
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayFireWorkSound();
    events.winVolley.Raise(emit);
}

void BulletManager::EmitBullets(int number) {
    if (BattleFlow* bm = battleManager.Get(); bm && bm->IsLosed()) return;
    engine::Transform* emit = EmitPoint();
    if (!emit) return;
    // One of the sound player's frame counters: a volley asked for twice in a frame sounds once.
    if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayShootEffect();
    const engine::Vec3 at = emit->Position();
    // Lane spacing in world units, with a sprite pixel counted as 0.01: a 20-pixel sprite gives
    // 0.04 + 0.2 = 0.24.
    const float pitch = delayDistance + 0.01f * bulletWidth;
    // An odd count has a centre lane with pairs beside it: 3 gives offsets of 0, +1 and -1 pitch.
    if (number % 2 == 1) {
        for (int k = 0; k <= number / 2; ++k) {
            FireOne(at.x, at.y, at.x + static_cast<float>(k) * pitch);
            if (k != 0) FireOne(at.x, at.y, at.x - static_cast<float>(k) * pitch);
        }
    } else {
        // An even count straddles the centre by half a pitch: 4 gives offsets of 0.5 and 1.5 pitch
        // on both sides.
        for (int k = 0; k < number / 2; ++k) {
            FireOne(at.x, at.y, at.x + (static_cast<float>(k) + 0.5f) * pitch);
            FireOne(at.x, at.y, at.x - (static_cast<float>(k) + 0.5f) * pitch);
        }
    }
}

void BulletManager::FireOne(float ex, float ey, float laneX) {
    BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get();
    Bullet* bullet = pool ? pool->GetPooledObject() : nullptr;
    if (!bullet) {
        // A locked pool that is all in flight: this bullet is skipped, the volley goes on.
        ++bulletsSkipped;
        if (!warnedEmptyPool_) {
            engine::Log::Warning("BulletManager: the bullet pool has no free bullet; bullets are skipped until one returns");
            warnedEmptyPool_ = true;
        }
        return;
    }
    pool->aLiveBullets.push_back(bullet);
    bullet->GetTransform().SetPosition({ex, ey, 0.0f});
    // The pool knows a free bullet by its inactive flag, so activating this one keeps it from
    // being handed out again.
    bullet->GetGameObject().SetActive(true);
    // A whole new record clears the speed the last flight built up and sets the alive flag again.
    // The damage is drawn only here, so a skipped bullet uses up no entry.
    bullet->SetBulletInfo(BulletInfo(this, GetBulletDamage(), laneX));
    ++pool->bulletsFired;
}

} // namespace game
