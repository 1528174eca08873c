#pragma once
// A coin dropped by a broken stone: it jumps out, bounces, blinks in the last three
// seconds of its eight-second life and goes back to its pool unless the car collects it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/render/DrawList.h"
#include "game/player/ECoinType.h"

namespace engine { class Rigidbody2D; class SpriteRenderer; }

namespace game {

class Coin : public engine::Cloneable<Coin, engine::Behaviour>, public engine::ContactListener2D {
public:
    /// When the blink starts, and its half period.
    static constexpr float BLINK_FROM = 5.0f;
    static constexpr float BLINK_SECONDS = 3.0f;
    static constexpr float BLINK_PERIOD = 0.3f;

    ECoinType coinType = ECoinType::E_CoinType_A;
    int coinNumber = 0;
    /// Picture of the collection effect's particles (the coin's own art).
    engine::SpriteId particleImage = 0;
    float recycleTime = 8.0f;
    float recycletimer = 0.0f;
    bool isInvincible = true;
    float timeSpentInvincible = 0.0f;
    engine::Rigidbody2D* _rb2d = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void AddRandomVelocity();
    int GetCoinNumber() const { return coinNumber; }
    void RecycleThis();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace game
