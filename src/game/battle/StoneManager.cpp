#include "game/battle/StoneManager.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/Stone.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/player/CoinPools.h"
#include "game/progress/EffectPools.h"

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

// Most pairs miss, and a miss changes nothing, so runs of eight bullets are tested
// together (the compiler does them side by side) and only a run with a hit in it is looked
// through one bullet at a time. The test is IsCollistion's, so the first hit found is the
// one a bullet-by-bullet scan would find.
size_t StoneManager::FirstHit(engine::Vec2 at, float r, size_t from, size_t to) const {
    const float* xs = bulletX_.data();
    const float* ys = bulletY_.data();
    // IsCollistion's arithmetic, step for step, with the stone's numbers worked out once.
    const float hi = r - 0.4f, lo = 0.4f - r, rr = r * r;
    size_t j = from;
#if defined(__SSE2__)
    // minps(a, b) is a < b ? a : b and maxps(a, b) is a > b ? a : b, which are std::min(b, a)
    // and std::max(b, a) exactly, so four bullets at a time give the same answers.
    const __m128 sx = _mm_set1_ps(at.x), sy = _mm_set1_ps(at.y);
    const __m128 vhi = _mm_set1_ps(hi), vlo = _mm_set1_ps(lo), vrr = _mm_set1_ps(rr);
    const __m128 yhi = _mm_set1_ps(0.002f), ylo = _mm_set1_ps(-0.002f);
    for (; j + 8 <= to; j += 8) {
        int mask = 0;
        for (size_t k = 0; k < 8; k += 4) {
            const __m128 dx = _mm_sub_ps(sx, _mm_loadu_ps(xs + j + k));
            const __m128 dy = _mm_sub_ps(sy, _mm_loadu_ps(ys + j + k));
            const __m128 ex = _mm_sub_ps(_mm_max_ps(vlo, _mm_min_ps(vhi, dx)), dx);
            const __m128 ey = _mm_sub_ps(_mm_max_ps(ylo, _mm_min_ps(yhi, dy)), dy);
            mask |= _mm_movemask_ps(_mm_cmple_ps(_mm_add_ps(_mm_mul_ps(ex, ex), _mm_mul_ps(ey, ey)), vrr));
        }
        if (mask) break;
    }
#else
    for (; j + 8 <= to; j += 8) {
        int any = 0;
        for (size_t k = 0; k < 8; ++k) {
            const float dx = at.x - xs[j + k];
            const float dy = at.y - ys[j + k];
            const float cx = std::max(std::min(dx, hi), lo);
            const float cy = std::max(std::min(dy, 0.002f), -0.002f);
            any |= (cx - dx) * (cx - dx) + (cy - dy) * (cy - dy) <= rr ? 1 : 0;
        }
        if (any) break;
    }
#endif
    for (; j < to; ++j)
        if (IsCollistion(at, r, {xs[j], ys[j]})) return j;
    return to;
}

// Positions, not iterators: a hit may remove this stone from the list and the bullet from
// the bullets in flight, and whatever moves into the position is what the scan sees next.
// Nothing moves during the scan, so each bullet's place is read once a frame (a world
// position goes through the bullet's parents) and the copy follows the list as hits take
// bullets out of it; a stone's place is read when a new stone comes to position i.
void StoneManager::OnUpdate() {
    BulletsPool* pool = BulletsPool::bulletsPoolInstance.Get();
    CoinPools* manager = CoinPools::Live();
    static const std::vector<Bullet*> none;
    const std::vector<Bullet*>& bullets = pool ? pool->aLiveBullets : none;
    auto readBullets = [&] {
        bulletX_.clear();
        bulletY_.clear();
        for (const Bullet* b : bullets) {
            const engine::Vec2 p = b ? b->GetTransform().Position().XY() : engine::Vec2{};
            bulletX_.push_back(p.x);
            bulletY_.push_back(p.y);
        }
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
            j = FirstHit(at, r, j, bullets.size());
            if (j == bullets.size()) break;
            Bullet* bullet = bullets[j];
            if (!bullet) continue;
            stone->BulletDamage(bullet->GetTransform().Position(), bullet->GetBulletDamage());
            if (manager) manager->SaveBullet(*bullet);
            else if (pool) pool->Recycle(*bullet);
            if (bullets.size() + 1 == bulletX_.size() && (j == bullets.size() || bullets[j] != bullet)) {
                bulletX_.erase(bulletX_.begin() + static_cast<std::ptrdiff_t>(j));
                bulletY_.erase(bulletY_.begin() + static_cast<std::ptrdiff_t>(j));
            } else if (bullets.size() != bulletX_.size()) {
                readBullets(); // the hit changed the list some other way
            }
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
    EffectPools* manager = EffectPools::Live();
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
