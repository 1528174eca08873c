#include "game/battle/Stone.h"

namespace game {

void Stone::SetStoneModel(const StoneModel& model) { stoneModel = model; }
void Stone::Awake() {}
void Stone::Start() {}
void Stone::OnUpdate() {}
void Stone::TakeDamage(int damage) { stoneModel.TakeDamage(damage); }
void Stone::BulletDamage(engine::Vec3, int damage) { TakeDamage(damage); }
void Stone::SpawnChildenStones() {}
void Stone::DestoryThis() {}
void Stone::ShowScaleAnim() {}
void Stone::ShowScoreScaleAnim() {}
StoneColor32 Stone::GetStoneColor() const { return {}; }
void Stone::UpdateHpShow() {}
void Stone::AliveStoneState(bool) {}
void Stone::InitPosition() {}
void Stone::DisablePhysic() {}
void Stone::EnablePhysic() {}
void Stone::OnTriggerEnterReceive(engine::Collider2D&) {}
void Stone::OnTriggerEnter2D(engine::Collider2D&) {}
void Stone::OnCollisionEnter2D(const engine::Collision2D&) {}

} // namespace game
