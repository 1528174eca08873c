// The spawning half of BattleManager: field lines, weights, the two spawn queues, the spawn
// sequence and the creation of a stone with its HP.

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Stone.h"
#include "game/battle/StoneManager.h"
#include "game/progress/EffectPools.h"

namespace game {
namespace {

// Works out how much stone weight the level can still take and turns it into stones.
// GoSpawnSequece spawns the first stone at once through SpawnStone, which picks template and kind
// by level type, and CreateStone, which rolls the HP and registers the stone with StoneManager.
// The later stones of a sequence only go into the extraStones queue as sizes. All planning rests
// on stoneNumber and breakedNumber, whose sum is held against the level's mTotalExp, so
// currentLevelModel must be set before a sequence can run.
EStoneSizeType LargestFitting(int n) {
    if (n >= 8) return EStoneSizeType::E_Huge;
    if (n >= 4) return EStoneSizeType::E_Large;
    if (n >= 2) return EStoneSizeType::E_Center;
    return EStoneSizeType::E_Small;
}

int Weight(EStoneSizeType size) { return StoneWeight(static_cast<int>(size)); }

// Null comes back without an EffectPools or for a size outside the four cases; CreateStone then
// spawns nothing.
const engine::GameObject* TemplateOf(const EffectPools* manager, EStoneSizeType size, bool boss) {
    if (!manager) return nullptr;
    switch (size) {
    case EStoneSizeType::E_Small: return (boss ? manager->_bossStoneSmallPrefab : manager->_stoneSmallPrefab).Get();
    case EStoneSizeType::E_Center: return (boss ? manager->_bossStoneCenterPrefab : manager->_stoneCenterPrefab).Get();
    case EStoneSizeType::E_Large: return (boss ? manager->_bossStoneLargePrefab : manager->_stoneLargePrefab).Get();
    case EStoneSizeType::E_Huge: return (boss ? manager->_bossStoneHugePrefab : manager->_stoneHugePrefab).Get();
    }
    return nullptr;
}

} // namespace

// Each line builds on the one before, so the order matters, and playerBottomLineY and stoneRadius
// must be set first. With a bottom line of -4.7 and a radius of 0.3 the lines come out at -2.0,
// -1.4, -0.5 and 1.0.
void BattleManager::CaculateLineHeights() {
    smallLineY = playerBottomLineY + 9.0f * stoneRadius;
    centerLineY = smallLineY + 2.0f * stoneRadius;
    largeLineY = centerLineY + 3.0f * stoneRadius;
    hugeLineY = largeLineY + 5.0f * stoneRadius;
}

void BattleManager::PushExtraStones(EStoneSizeType size) { extraStones.push_back(size); }

// Counts weight, not stones. Moving the same weight from here to IncreaseBreakNumber leaves the
// remaining weight in GoSpawnSequece unchanged.
void BattleManager::ReduceStoneNumber(int n) { stoneNumber -= n; }

void BattleManager::IncreaseBreakNumber(int n) {
    breakedNumber += n;
    // The model gets the running total, not the increment n.
    if (currentLevelModel) currentLevelModel->FlushData(breakedNumber);
}

void BattleManager::PushStoneToStoneManager(Stone* stone) {
    if (stoneManager) stoneManager->PushStoneToList(stone);
}

void BattleManager::ReMoveStoneFromStoneManager(Stone* stone) {
    // Counts stones whatever their weight, and counts them even without a StoneManager.
    ++stonesBroken;
    if (stoneManager) stoneManager->ReMoveStoneFromList(stone);
}

void BattleManager::GoSpawnSequece() {
    if (!currentLevelModel) return;
    const int total = currentLevelModel->mTotalExp;
    const int remaining = total - (stoneNumber + breakedNumber);
    if (remaining <= 0) return;
    // The last 8 or fewer units are planned whole; before that the plan only fills the field up to
    // MaxExpBall. If the field is already full, n is zero or negative and LargestFitting still
    // yields one small stone.
    int n = remaining <= 8 ? remaining : currentLevelModel->MaxExpBall() - stoneNumber;
    const EStoneSizeType first = LargestFitting(n);
    stoneNumber += Weight(first);
    SpawnStone(first);
    n -= Weight(first);
    while (n > 0) {
        const int c = total - stoneNumber - breakedNumber;
        // Keeps the queue from planning more than the level has left. With a total of 10, an empty
        // field and a MaxExpBall of 12, a first stone of weight 8 leaves n at 4 but c at 2, so
        // only 2 more are queued.
        if (c <= n && c <= 8) n = c;
        if (n <= 0) break; // nothing of the level is left to plan
        const EStoneSizeType next = LargestFitting(n);
        n -= Weight(next);
        PushExtraStones(next);
    }
}

void BattleManager::SpawnStone(EStoneSizeType size) {
    if (isWined || isLosed) return;
    EffectPools* manager = EffectPools::Live();
    const ELevelType type = currentLevelModel ? currentLevelModel->LevelType() : ELevelType::Normal;
    bool boss = false;
    EStoneType kind = EStoneType::Normal;
    switch (type) {
    case ELevelType::Normal: break;
    case ELevelType::Boss: boss = true; kind = EStoneType::Boss; break;
    case ELevelType::Brask: kind = EStoneType::HidenBoth; break;
    case ELevelType::BossAndBrask:
        // One draw decides both template and kind, so a boss template never carries the hidden
        // kind.
        boss = engine::Random::Range(1, 10) > 4;
        kind = boss ? EStoneType::Boss : EStoneType::HidenBoth;
        break;
    }
    CreateStone(TemplateOf(manager, size, boss), size, kind);
}

Stone* BattleManager::CreateStone(const engine::GameObject* stoneTemplate, EStoneSizeType size, EStoneType kind) {
    if (isWined || isLosed) return nullptr;
    if (!stoneTemplate) {
        if (tuningWarnings_.First("stone template")) engine::Log::Error("no stone template of size ", static_cast<int>(size), "; no stone enters");
        return nullptr;
    }
    // The stone starts far outside the field, whose lid is at 7.4.
    engine::GameObject& object = GetGameObject().GetScene().Instantiate(*stoneTemplate, {.placed = true, .position = {100.0f, 100.0f, 0.0f}});
    Stone* stone = object.GetComponent<Stone>();
    if (!stone) {
        engine::Log::Error("the stone template has no Stone component; no stone enters");
        engine::Destroy(object);
        return nullptr;
    }
    EffectPools* manager = EffectPools::Live();
    const ELevelType levelType = manager ? manager->currentLevelType : ELevelType::Normal;
    const float bossMulti = manager ? static_cast<float>(manager->bossHpMulti) : 1.0f;
    const float degree = currentLevelModel ? currentLevelModel->MDiffcultDegreen() : 1.0f;
    const float minHp = currentLevelModel ? currentLevelModel->MinHpX() : 1.0f;
    const float maxHp = currentLevelModel ? currentLevelModel->MaxHpY() : 1.0f;
    int hp = 1;
    if (currentLevelIndex <= 5) {
        // Reads the next table entry even on a boss level, where the value is then replaced, so
        // the map cursor moves on with each stone.
        hp = GetMapHp();
        if (levelType == ELevelType::Boss)
            hp = static_cast<int>(std::min(static_cast<float>(GetRandomHp(hurtValue, degree, minHp, maxHp)) * bossMulti, 2.0e9f));
    } else {
        hp = GetRandomHp(hurtValue, degree, minHp, maxHp);
        // The multiplier follows the level type, not the stone's kind. The cap keeps the product
        // inside int: 2000000000 times 2 would not fit and becomes 2000000000.
        if (levelType == ELevelType::Boss) hp = static_cast<int>(std::min(static_cast<float>(hp) * bossMulti, 2.0e9f));
    }
    // A multiplier of zero would otherwise give a stone without HP.
    hp = std::max(hp, 1);
    const bool fromLeft = engine::Random::Range(0, 10) > 4;
    stone->SetStoneModel(StoneModel(hp, true, fromLeft, kind, size, this));
    if (kind == EStoneType::Boss && manager && manager->currentSelectedBossTexure) stone->ApplyBossFace();
    if (stoneManager) stoneManager->PushStoneToList(stone);
    return stone;
}

} // namespace game
