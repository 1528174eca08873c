#include "game/player/PlayerController.h"

namespace game {

void PlayerController::InitComponents() {}
void PlayerController::CaculateAnimSpeed() {}
void PlayerController::ReStorePlayerState() {}
void PlayerController::SetInvincible() {}
void PlayerController::DisableInput() {}
void PlayerController::EnableInput() {}
void PlayerController::EnableCollision() {}
void PlayerController::DisableCollision() {}
void PlayerController::MoothingMovePlayer(engine::Vec2, float) {}
void PlayerController::MoothingFireAnim() {}
void PlayerController::NormalAnim() {}
void PlayerController::EmitingBullets() {}
float PlayerController::CaculatorAngle(float distance, float radius) { return distance * 180.0f / (radius * 3.14159265f); }
void PlayerController::RotateWheels(engine::Vec3, float) {}
void PlayerController::ShowUpgradeEffect() {}
bool PlayerController::isDraging() const { return false; }
bool PlayerController::isClickDown() const { return false; }
bool PlayerController::isClickUp() const { return false; }
void PlayerController::Awake() {}
void PlayerController::Start() {}
void PlayerController::Update() {}
const engine::MessageMap& PlayerController::Messages() const { return Component::Messages(); }
void PlayerController::OnTriggerEnter2D(engine::Collider2D&) {}

} // namespace game
