#pragma once
// A development aid: step through themes, cars and hidden-stone skins from the keyboard
// without touching the saved theme. One key is handled per frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BattleSkinManager;

/// The keys the aid answers to.
enum class EDebugSkinKey { None, Up, Down, Left, Right, A, D };

class DebugSkin : public engine::Cloneable<DebugSkin, engine::Behaviour> {
public:
    int backIndex = 0;
    int carIndex = 0;
    int bossIconIndex = 0;
    engine::Ref<BattleSkinManager> bs;

    /// Copies the saved theme, car and stone skin.
    void Start() override;
    /// Handles one key press, in the order of EDebugSkinKey.
    void HandleKey(EDebugSkinKey key);
};

} // namespace game
