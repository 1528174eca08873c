#pragma once
// Brings the "drag to play" prompt on screen wherever the game waits for the drag that
// starts a level (the menu, and from a win until the next level), so a player always sees
// how to go on. The battle keeps its own use of the prompt once a level has begun: this cue
// only takes the prompt away again when the wait it showed it for is over.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/EGameState.h"

namespace game {

class BattleManager;
class MainRunPanelUIController;

class DragToPlayCue : public engine::Cloneable<DragToPlayCue, engine::Behaviour> {
public:
    /// Whether `state` is a wait that only the player's drag (or the taps on the way to it)
    /// ends. The upgrade tutorial's state is not: it asks for taps on its own buttons.
    static bool WaitsForTheDrag(EGameState state);

    void Start() override;
    /// Follows the battle's state.
    void Update() override;

private:
    engine::Ref<BattleManager> battle_;
    engine::Ref<MainRunPanelUIController> prompt_;
    engine::Ref<engine::GameObject> bossHand_;
    bool showing_ = false;
};

} // namespace game
