/*
 * Holds the two members that store a BattleManager pointer in the model's Ref, here where that
 * class is complete; the header only forward-declares it.
 */
#include "game/battle/StoneModel.h"

#include "game/battle/BattleManager.h"

namespace game {

StoneModel::StoneModel(int hp, bool isNewStone_, bool isFromLeft_, EStoneType stoneType_, EStoneSizeType sizeType_,
                       BattleManager* gameManager_)
    : initHp(hp), currentHp(hp), isNewStone(isNewStone_), isFromLeft(isFromLeft_), gameManager(gameManager_),
      stoneType(stoneType_), sizeType(sizeType_) {}

void StoneModel::SetGameManager(BattleManager* value) { gameManager = value; }

} // namespace game
