#pragma once
// The autopilot: fires all the time, chases the weakest stone on the field and steps
// aside when a stone comes low. Sits beside PlayerController on the car when the command
// line asks for it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BattleManager;
class BulletManager;
class PlayerController;
class Stone;
class StoneManager;

class PlayerAIController : public engine::Cloneable<PlayerAIController, engine::Behaviour> {
public:
    /// Set from the command line (`--autopilot`): the game scenes add the autopilot to the car.
    inline static bool requested = false;

    float dangrousLine = -2.0f;
    PlayerController* pc = nullptr;
    engine::Ref<BulletManager> bulletManager;
    engine::Ref<BattleManager> battleManager;
    engine::Ref<StoneManager> stoneManager;
    engine::Ref<Stone> currentAttackStone;
    std::vector<engine::Ref<Stone>> dangrousStones;

    void CheckDangrousStones();
    void SeachAStone();
    void AttackStone();
    void ShelterStones();
    void DrawDangrousLine();

    void Awake() override;
    void Update() override;
};

} // namespace game
