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

bool StoneManager::IsCollistion(const Stone& stone, const Bullet& bullet) const {
    const engine::Vec3 s = stone.GetTransform().Position();
    const engine::Vec3 b = bullet.GetTransform().Position();
    return IsCollistion({s.x, s.y}, stone.currentStoneRadius, {b.x, b.y});
}

// Positions, not iterators: a hit may remove this stone from the list and the bullet from
// the bullets in flight, and whatever moves into the position is what the scan sees next.
// Nothing moves during the scan, so each bullet's place is read once a frame (a world
// position goes through the bullet's parents) and the copy follows the list as hits take
// bullets out of it; a stone's place is read when a new stone comes to position i.
void StoneManager::OnUpdate() {
    BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get();
    GamePoorManager* manager = GamePoorManager::_instance.Get();
    static const std::vector<Bullet*> none;
    const std::vector<Bullet*>& bullets = pool ? pool->aLiveBullets : none;
    auto readBullets = [&] {
        bulletPositions_.clear();
        for (const Bullet* b : bullets) bulletPositions_.push_back(b ? b->GetTransform().Position().XY() : engine::Vec2{});
    };
    readBullets();
    bool pastEnd = false;
    for (size_t i = 0; i < aLiveStones.size() && !pastEnd; ++i) {
        // Only a hit changes the lists, so the stone at i is looked up again only after one.
        Stone* stone = aLiveStones[i].Get();
        engine::Vec2 at;
        float r = 0.0f;
        auto place = [&] {
            if (!stone) return;
            at = stone->GetTransform().Position().XY();
            r = stone->currentStoneRadius;
        };
        place();
        for (size_t j = 0; stone && j < bullets.size(); ++j) {
            if (!IsCollistion(at, r, bulletPositions_[j])) continue;
            Bullet* bullet = bullets[j];
            if (!bullet) continue;
            stone->BulletDamage(bullet->GetTransform().Position(), bullet->GetBulletDamage());
            if (manager) manager->SaveBullet(*bullet);
            else if (pool) pool->Recycle(*bullet);
            if (bullets.size() + 1 == bulletPositions_.size() && (j == bullets.size() || bullets[j] != bullet))
                bulletPositions_.erase(bulletPositions_.begin() + static_cast<std::ptrdiff_t>(j));
            else if (bullets.size() != bulletPositions_.size())
                readBullets(); // the hit changed the list some other way
            if (i >= aLiveStones.size()) {
                pastEnd = true;
                break;
            }
            if (Stone* now = aLiveStones[i].Get(); now != stone) {
                stone = now;
                place();
            }
        }
        if (pastEnd || i >= aLiveStones.size()) {
            pastEnd = true;
            break;
        }
        if (stone) stone->OnUpdate();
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
