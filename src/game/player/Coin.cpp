#include "game/player/Coin.h"

namespace game {

void Coin::AddRandomVelocity() {}
void Coin::ShowGainEffect() {}
void Coin::RecycleThis() {}
void Coin::Awake() {}
void Coin::Start() {}
void Coin::Update() {}
void Coin::OnCollisionEnter2D(const engine::Collision2D&) {}

} // namespace game
