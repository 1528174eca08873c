#include "game/battle/StoneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/Stone.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/progress/GamePoorManager.h"

namespace game {

void StoneManager::PushStoneToList(Stone* stone) {
    if (stone) aLiveStones.emplace_back(stone);
}

void StoneManager::ReMoveStoneFromList(Stone* stone) {
    auto it = std::find_if(aLiveStones.begin(), aLiveStones.end(), [stone](const engine::Ref<Stone>& s) { return s.Get() == stone; });
    if (it != aLiveStones.end()) aLiveStones.erase(it);
    CheckCombo();
}

bool StoneManager::IsCollistion(engine::Vec2 stonePos, float r, engine::Vec2 bulletPos) {
    // The bullet is a flat box; min before max, so a small stone's box collapses to 0.4 - r.
    const float dx = stonePos.x - bulletPos.x;
    const float dy = stonePos.y - bulletPos.y;
    const float cx = std::max(std::min(dx, r - 0.4f), 0.4f - r);
    const float cy = std::max(std::min(dy, 0.002f), -0.002f);
    return (cx - dx) * (cx - dx) + (cy - dy) * (cy - dy) <= r * r;
}

bool StoneManager::IsCollistion(const Stone& stone, const Bullet& bullet) const {
    const engine::Vec3 s = stone.GetTransform().Position();
    const engine::Vec3 b = bullet.GetTransform().Position();
    return IsCollistion({s.x, s.y}, stone.currentStoneRadius, {b.x, b.y});
}

// Positions, not iterators: a hit may remove this stone from the list and the bullet from
// the bullets in flight, and whatever moves into the position is what the scan sees next.
void StoneManager::OnUpdate() {
    BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get();
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    static const std::vector<Bullet*> none;
    const std::vector<Bullet*>& bullets = pool ? pool->aLiveBullets : none;
    bool pastEnd = false;
    for (size_t i = 0; i < aLiveStones.size() && !pastEnd; ++i) {
        for (size_t j = 0; j < bullets.size(); ++j) {
            if (i >= aLiveStones.size()) {
                pastEnd = true;
                break;
            }
            Stone* stone = aLiveStones[i].Get();
            Bullet* bullet = bullets[j];
            if (!stone || !bullet || !IsCollistion(*stone, *bullet)) continue;
            stone->BulletDamage(bullet->GetTransform().Position(), bullet->GetBulletDamage());
            if (manager) manager->SaveBullet(*bullet);
            else if (pool) pool->Recycle(*bullet);
        }
        if (pastEnd || i >= aLiveStones.size()) {
            pastEnd = true;
            break;
        }
        if (Stone* stone = aLiveStones[i].Get()) stone->OnUpdate();
    }
    if (pastEnd) engine::Log::Debug("越界检测");
    if (comboTimer < comboTime) comboTimer += engine::Time::DeltaTime();
}

void StoneManager::PauseAllStones() {
    for (auto& ref : aLiveStones) {
        if (Stone* stone = ref.Get()) {
            stone->AliveStoneState(false);
            stone->isAlive = false;
        }
    }
}

void StoneManager::AliveAllStones() {
    for (auto& ref : aLiveStones) {
        if (Stone* stone = ref.Get()) {
            stone->isAlive = true;
            stone->AliveStoneState(true);
        }
    }
}

void StoneManager::CheckCombo() {
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    engine::Log::Debug("Combo : 当前处于可以进行Combo计数");
    if (comboTimer < comboTime) {
        engine::Log::Debug("Combo :  当前处于可以进行Combo计数时间里面");
        if (manager && manager->eComboType != EComboType::Combo_Six)
            manager->eComboType = static_cast<EComboType>(static_cast<int>(manager->eComboType) + 1);
    } else if (manager) {
        manager->eComboType = EComboType::Combo_One;
    }
    comboTimer = 0.0f;
}

} // namespace game
