#include "game/progress/GamePoorManager.h"

namespace game {

void GamePoorManager::InitPool() {}
engine::Transform* GamePoorManager::GetHitEffectFromPoor() { return nullptr; }
engine::Transform* GamePoorManager::GetExplodeEffectFromPoor() { return nullptr; }
engine::Transform* GamePoorManager::GetMoneyEffect() { return nullptr; }
engine::Transform* GamePoorManager::GetDustEffect() { return nullptr; }
engine::Transform* GamePoorManager::GetShadowEffect() { return nullptr; }
engine::Transform* GamePoorManager::GetFireEffect() { return nullptr; }
void GamePoorManager::SaveHitEffectParticle(engine::Transform&) {}
void GamePoorManager::SaveExplodeEffectParticle(engine::Transform&) {}
void GamePoorManager::SaveMoneyEffect(engine::Transform&) {}
void GamePoorManager::SaveDustEffect(engine::Transform&) {}
void GamePoorManager::SaveShadowFeect(engine::Transform&) {}
void GamePoorManager::SaveFireEffect(engine::Transform&) {}
engine::Transform* GamePoorManager::GetMatchEffectFromPoor() { return nullptr; }
void GamePoorManager::SaveMatchEffectParticle(engine::Transform&) {}
engine::GameObject* GamePoorManager::GetCoinPrefabFromPoor(ECoinType) { return nullptr; }
void GamePoorManager::SaveCoinToPoor(engine::GameObject&) {}
void GamePoorManager::ClearAllCoins() {}
void GamePoorManager::SaveBullet(Bullet&) {}
void GamePoorManager::RecycleAllBullets() {}
void GamePoorManager::CheckChangeLevelStoneSkin() {}
bool GamePoorManager::MoveTo(engine::GameObject&, engine::Vec2, float, bool) { return false; }
engine::Vec2 GamePoorManager::CalculatePos(engine::Vec2, engine::Vec2 center, float, bool) { return center; }
engine::Vec2 GamePoorManager::CalculatePos(engine::Vec2 pos, engine::Vec2 center, float length) {
    return CalculatePos(pos, center, length, true);
}
std::vector<std::pair<std::string, int>> GamePoorManager::PoolSizes() const { return {}; }

} // namespace game
