#pragma once
// The autopilot's hands between battles: with `--autopilot` it plays the menus as a player
// would, with finger presses through the input area: a drag starts the level and the
// battle, a tap leaves the win screen and the interstitial step, a drag starts the next
// level; after a hit it declines the revival and continues as the lose panel does. An
// autopilot run therefore needs no input script.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/battle/EGameState.h"

namespace game {

class BattleManager;
class PlayerController;

class AutopilotMenuPlay : public engine::Cloneable<AutopilotMenuPlay, engine::Behaviour> {
public:
    /// Frames a player takes to react to a new screen, and between repeated gestures.
    static constexpr int REACT_FRAMES = 30;
    static constexpr int REPEAT_FRAMES = 60;
    /// Frames of a drag gesture.
    static constexpr int DRAG_FRAMES = 6;

    void Awake() override;
    void Update() override;

private:
    enum class EGesture { None, Drag, Tap };
    void Begin(EGesture gesture);
    void StepGesture();
    void PlayLoss(BattleManager& bm);
    void PassUpgradeTutorial(BattleManager& bm);

    engine::Ref<BattleManager> battleManager;
    PlayerController* pc = nullptr;
    EGameState seen_ = EGameState::Delay;
    bool lostSeen_ = false;
    int framesInState_ = 0;
    EGesture gesture_ = EGesture::None;
    int gestureFrame_ = 0;
    bool declined_ = false;
};

} // namespace game
