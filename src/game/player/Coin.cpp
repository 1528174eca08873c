/*
 * Carries one coin from its launch to its return to the pool. Start sets the worth and throws the
 * coin upward to one side, collisions damp its speed, and Update ages it, blinks it and finally
 * calls RecycleThis, which resets the timers and passes the object to CoinPools.
 */
#include "game/player/Coin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CoinPools.h"
#include "game/progress/EffectPools.h"

namespace game {

void Coin::Awake() {
    _rb2d = GetGameObject().GetComponent<engine::Rigidbody2D>();
    spriteRenderer = GetGameObject().GetComponent<engine::SpriteRenderer>();
}

void Coin::Start() {
    coinNumber = CoinWorth(coinType);
    AddRandomVelocity();
}

void Coin::AddRandomVelocity() {
    const int a = engine::Random::Range(-2, 2);
    const float u = engine::Random::Range(1.0f, 2.3f);
    const float v = engine::Random::Range(2.0f, 3.0f);
    if (_rb2d) _rb2d->SetVelocity({a <= 0 ? -u : u, v});
}

void Coin::Update() {
    if (recycletimer >= recycleTime) {
        RecycleThis();
        return;
    }
    // With the default values the blink starts at age 5 and its 3 seconds run out about when the
    // 8-second life does.
    if (recycletimer >= BLINK_FROM && isInvincible) {
        timeSpentInvincible += engine::Time::DeltaTime();
        if (timeSpentInvincible < BLINK_SECONDS) {
            // Hidden in the first half of each period: 0.40 s leaves 0.10, hidden; 0.50 s leaves
            // 0.20, shown.
            if (spriteRenderer) spriteRenderer->SetVisible(std::fmod(timeSpentInvincible, BLINK_PERIOD) > BLINK_PERIOD / 2);
        } else {
            if (spriteRenderer) spriteRenderer->SetVisible(true);
            isInvincible = false;
        }
    }
    recycletimer += engine::Time::DeltaTime();
}

void Coin::RecycleThis() {
    // Reset before pooling, so the next use starts at age zero and visible.
    timeSpentInvincible = 0.0f;
    recycletimer = 0.0f;
    if (spriteRenderer) spriteRenderer->SetVisible(true);
    isInvincible = true;
    if (CoinPools* pools = CoinPools::Live()) pools->SaveCoinToPoor(GetGameObject());
    else GetGameObject().SetActive(false);
}

void Coin::OnCollisionEnter2D(const engine::Collision2D&) {
    if (!_rb2d) return;
    const engine::Vec2 v = _rb2d->Velocity();
    _rb2d->SetVelocity({0.7f * v.x, 0.3f * v.y});
}

} // namespace game
