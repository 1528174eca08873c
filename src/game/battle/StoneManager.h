#pragma once
// The registry of live stones: once a frame it tests every bullet in flight against every
// stone (plain geometry, no physics query), hands each hit to the stone and recycles the
// bullet, then runs each stone's per-frame work. It also pauses and resumes all stones
// and keeps the combo clock over quick consecutive breaks.

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class Bullet;
class Stone;

class StoneManager : public engine::Cloneable<StoneManager, engine::Behaviour> {
public:
    /// Seconds within which a further break counts as a combo.
    float comboTime = 1.0f;
    /// Seconds since the last break, counted up to comboTime.
    float comboTimer = 0.0f;

    /// The registered stones, in registration order (spawn order; split children left first).
    const std::vector<engine::Ref<Stone>>& ALiveStones() const { return aLiveStones; }

    void PushStoneToList(Stone* stone);
    /// Removes the first occurrence, then counts the combo.
    void ReMoveStoneFromList(Stone* stone);
    /// Hit scan, stone updates and combo clock; BattleManager calls it first thing every frame.
    void OnUpdate();
    /// The hit test of one stone and one bullet.
    bool IsCollistion(const Stone& stone, const Bullet& bullet) const;
    /// The same test on plain numbers: a stone of radius `r` at `stonePos`, a bullet at `bulletPos`.
    /// Inline: the scan runs it for every stone and bullet each frame.
    static bool IsCollistion(engine::Vec2 stonePos, float r, engine::Vec2 bulletPos) {
        // The bullet is a flat box; min before max, so a small stone's box collapses to 0.4 - r.
        const float dx = stonePos.x - bulletPos.x;
        const float dy = stonePos.y - bulletPos.y;
        const float cx = std::max(std::min(dx, r - 0.4f), 0.4f - r);
        const float cy = std::max(std::min(dy, 0.002f), -0.002f);
        return (cx - dx) * (cx - dx) + (cy - dy) * (cy - dy) <= r * r;
    }
    void PauseAllStones();
    void AliveAllStones();
    void SetAliveSoon() { AliveAllStones(); }
    /// Forgets every stone; the stone objects are left as they are.
    void ClearAll() { aLiveStones.clear(); }
    void CheckCombo();

    std::vector<engine::Ref<Stone>> aLiveStones;

private:
    /// The first bullet from `from` on (before `to`) that the stone at `at` of radius `r`
    /// meets, or `to`.
    size_t FirstHit(engine::Vec2 at, float r, size_t from, size_t to) const;

    // This frame's places of the bullets in flight, in list order, as two rows of numbers so
    // that the scan tests a run of bullets at once.
    std::vector<float> bulletX_, bulletY_;
};

} // namespace game
