#include "game/player/BulletManager.h"

namespace game {

void BulletManager::InitParams(int) {}
void BulletManager::CaculateBulletList() { CaculateBulletList(1); }
void BulletManager::CaculateBulletList(int) {}
void BulletManager::EmitingBullets() {}
int BulletManager::GetBulletNumber() { return 1; }
int BulletManager::GetBulletDamage() { return 1; }
void BulletManager::EmitBullets(int) {}
void BulletManager::ShowFireEffect() {}
void BulletManager::ShowMatchEffect() {}
std::vector<int>& BulletManager::ListRandom(std::vector<int>& list) { return list; }
bool BulletManager::PlayerIsVailed() const { return true; }
void BulletManager::Awake() {}
void BulletManager::Start() {}

} // namespace game
