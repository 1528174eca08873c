#pragma once
// The numbers of one stone: its HP, kind, size and side of entry. Owned by its Stone.

#include "engine/core/Ref.h"
#include "game/battle/EStoneSizeType.h"
#include "game/progress/EStoneType.h"

namespace game {

class BattleManager;

class StoneModel {
public:
    StoneModel() = default;
    /// Both HP values start at `hp`.
    StoneModel(int hp, bool isNewStone, bool isFromLeft, EStoneType stoneType, EStoneSizeType sizeType,
               BattleManager* gameManager);

    /// Lowers the current HP; nothing clamps it, the stone decides about the break first.
    void TakeDamage(int damage) { currentHp -= damage; }

    int InitHp() const { return initHp; }
    void SetInitHp(int value) { initHp = value; }
    int CurrentHp() const { return currentHp; }
    void SetCurrentHp(int value) { currentHp = value; }
    bool IsNewStone() const { return isNewStone; }
    void SetIsNewStone(bool value) { isNewStone = value; }
    bool IsFromLeft() const { return isFromLeft; }
    void SetIsFromLeft(bool value) { isFromLeft = value; }
    BattleManager* GameManager() const { return gameManager.Get(); }
    void SetGameManager(BattleManager* value);
    EStoneType StoneType() const { return stoneType; }
    void SetStoneType(EStoneType value) { stoneType = value; }
    EStoneSizeType SizeType() const { return sizeType; }
    void SetSizeType(EStoneSizeType value) { sizeType = value; }

    int initHp = 1;       ///< HP at creation; a split halves this, not the current HP
    int currentHp = 1;
    bool isNewStone = true; ///< enters with the slide from the screen edge
    bool isFromLeft = false;
    engine::Ref<BattleManager> gameManager;
    EStoneType stoneType = EStoneType::Normal;
    EStoneSizeType sizeType = EStoneSizeType::E_Small;
};

} // namespace game
