#pragma once
// What the car and its cannon read of the battle flow that drives them, and the one thing
// they tell it. The battle flow (BattleManager) sits above them and starts, stops and
// restores them; they see it only through this, so the two folders depend one way.

#include "engine/core/Behaviour.h"
#include "game/EGameState.h"

namespace game {

class BattleFlow : public engine::Behaviour {
public:
    /// The current state of the battle.
    virtual EGameState GameState() const = 0;
    /// True once a stone has reached the car in this level.
    virtual bool IsLosed() const = 0;
    /// Counts coins the car collected, for the level and the player.
    virtual void UpdateCoin(int coin) = 0;
};

} // namespace game
