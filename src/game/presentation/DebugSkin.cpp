/*
 * Keeps three indices, for theme, car and stone skin, and moves one of them per key. Start takes
 * them from the live save; HandleKey then steps, clamps and applies the new value through the skin
 * manager. Car and stone choices are also written to the save here, the theme is not.
 */
#include "game/presentation/DebugSkin.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/presentation/BattleSkinManager.h"
#include "game/progress/PlayerSave.h"

namespace game {

using namespace engine;

void DebugSkin::Start() {
    // With no live save the indices keep the values they already have.
    if (PlayerSave* m = PlayerSave::Live()) {
        backIndex = m->BackThemsIndex();
        carIndex = m->CarIndex();
        bossIconIndex = m->BossSkinSelectIndex();
    }
}

void DebugSkin::HandleKey(EDebugSkinKey key) {
    BattleSkinManager* skins = bs.Get();
    PlayerSave* m = PlayerSave::Live();
    switch (key) {
    case EDebugSkinKey::Up:
    case EDebugSkinKey::Down:
        Log::Info(key == EDebugSkinKey::Up ? "Up " : "Down ");
        // Up lowers the index. At 0 another Up stays at 0 and applies the same theme again.
        backIndex = std::clamp(backIndex + (key == EDebugSkinKey::Up ? -1 : 1), 0, 9);
        if (skins) skins->ChangeBackSkin(backIndex);
        break;
    case EDebugSkinKey::Left:
    case EDebugSkinKey::Right:
        Log::Info(key == EDebugSkinKey::Left ? "Left " : "Right ");
        carIndex = std::clamp(carIndex + (key == EDebugSkinKey::Left ? -1 : 1), 0, 12);
        if (m) m->SetCarIndex(carIndex);
        if (skins) skins->SpawnNormalCar(carIndex);
        break;
    case EDebugSkinKey::A:
    case EDebugSkinKey::D:
        Log::Info(key == EDebugSkinKey::A ? "Left " : "Right ");
        // The range starts at 3, so from the default 0 either key lands on 3.
        bossIconIndex = std::clamp(bossIconIndex + (key == EDebugSkinKey::A ? -1 : 1), 3, 19);
        if (m) m->SetBossSkinSelectIndex(bossIconIndex);
        if (skins) skins->ChangeStoneSkin(ELevelType::Brask, bossIconIndex);
        break;
    case EDebugSkinKey::None: break;
    }
}

} // namespace game
