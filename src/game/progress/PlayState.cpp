/*
 * Moves the level index on and picks the stone kind from level type and index: BossAndBrask still
 * advances, and outside Boss levels index 10 gives HidenBoth.
 */
#include "game/progress/PlayState.h"

#include "game/progress/EStoneType.h"
#include "game/progress/Saturating.h"

namespace game {

void PlayState::AddLvIndex() {
    if (currentLevelType == ELevelType::Boss) return; // a won boss level does not advance
    currentLevelIndex = SaturatingAdd(currentLevelIndex, 1);
    SaveLevelIndex();
}

EStoneType PlayState::GetStoneType() const {
    if (currentLevelType == ELevelType::Boss) return EStoneType::Boss;
    if (currentLevelIndex % 5 == 0) return EStoneType::HidenBoth;
    return EStoneType::Normal;
}

} // namespace game
