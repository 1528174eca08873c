#pragma once
// The autopilot's hands between battles: with `--autopilot` it passes every screen as a
// player would, through its finger only (AutopilotFinger): it presses the buttons that a
// waiting screen shows ("Got it!" on a hint card, where the upgrade tutorial's hand points,
// the theme-unlock panel, the offline reward's collect button, the revival offer or its
// refusal, the lose panel's continue), and otherwise drags on the field to start a level or
// the battle and taps it to leave the win screen and the interstitial step. It takes a
// revival offer when the offers met at this level (its saved deaths plus this attempt's
// revivals) are a multiple of three: the first offer of a level, then one in three while the
// car keeps being hit there. An autopilot run therefore needs no input script.
//
// Now and then, in the main menu before a level, it looks through the car and theme
// collections first (AutopilotBrowsing).
//
// Without a battle in the scene (the title) it taps where a press reaches the scene's tap
// area.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/EGameState.h"
#include "game/battle/AutopilotBrowsing.h"

namespace engine { class GameObject; }

namespace game {

class AutopilotFinger;
class BattleManager;

class AutopilotMenuPlay : public engine::Cloneable<AutopilotMenuPlay, engine::Behaviour> {
public:
    /// Frames a player looks at an unchanged screen before pressing, and between presses
    /// that did not move it on.
    static constexpr int REACT_FRAMES = 30;
    static constexpr int REPEAT_FRAMES = 60;
    /// Frames a drag stays down.
    static constexpr int DRAG_FRAMES = 6;
    /// One revival offer in this many is taken, counted from the first at each level.
    static constexpr int REVIVAL_EVERY = 3;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class EGesture { None, Tap, Drag };
    struct Choice {
        EGesture gesture = EGesture::None;
        engine::Vec2 at{};
        std::string what; ///< the button's path, or the field
        bool operator==(const Choice& o) const { return gesture == o.gesture && what == o.what && (at - o.at).Length() < 0.5f; }
    };
    Choice ChooseButton(const BattleManager* bm) const;
    Choice ChooseField(const BattleManager& bm) const;
    bool TakesRevival(const BattleManager& bm) const;
    AutopilotFinger* Finger();

    engine::Ref<BattleManager> battleManager;
    engine::Ref<AutopilotFinger> finger;
    Choice seen_;
    int framesSeen_ = 0;
    AutopilotBrowsing browsing_;
};

/// Adds the autopilot's finger and menu hands to `object` (the car, or a scene's own
/// object where there is no car).
void AddAutopilotHands(engine::GameObject& object);

} // namespace game
