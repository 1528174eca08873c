#pragma once
// The autopilot: fires all the time, chases the weakest stone on the field and steps
// aside when a stone comes low. Sits beside PlayerController on the car when the command
// line asks for it. It plays as a player does, with a finger held on the field
// (AutopilotFinger) over the point the car should drive to: the car follows the finger,
// fires while it is down and steps the world as for any finger, so a widget over the field
// stops the autopilot exactly as it stops a player.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

namespace game {

class AutopilotFinger;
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
    /// Heads for the far side of the nearest low stone; false when none could be read.
    bool ShelterStones();
    void DrawDangrousLine();

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Holds the finger on the field over world x `x` (lifts it when screens cover the field).
    void HoldFingerAt(float x);
    void LiftFinger();
    AutopilotFinger* Finger();

    engine::Ref<AutopilotFinger> finger;
    bool holding_ = false;
};

/// With `--autopilot`, gives `car` the autopilot and its menu play (every car that drives
/// in a game scene gets this, including one made later for another skin).
void AddAutopilotIfAsked(engine::GameObject& car);

} // namespace game
