#pragma once
// The autopilot looking through the collections, as a player does between levels now and
// then: while the main menu waits for a tap or a drag (after a win, or at the start), it opens the car collection
// with the menu's button, swipes the strip and taps an arrow, buys the car under the centre
// when its coins allow, drives an owned car with "Use" (it steps back a few cars looking for
// one), and otherwise closes the panel with its own button; then the same in the theme
// collection, where it chooses an unlocked theme. Every gesture is the finger's, at a widget
// a press would reach. A step whose widget does not show within PATIENCE_FRAMES is given up
// (with a warning, for a player would be stuck there too) and the panel closed, or the visit
// dropped, so a visit never holds the level up for long.
//
// Visits fall on the first attempt at every VISIT_EVERY-th level, so a seeded run repeats them.

#include "engine/core/Math.h"

namespace game {

class AutopilotFinger;
class BattleManager;
class PlayerEconomy;

class AutopilotBrowsing {
public:
    /// A visit before every level whose index is a multiple of this, at its first attempt.
    static constexpr int VISIT_EVERY = 3;
    /// Frames a player looks before each gesture; the strip settles meanwhile.
    static constexpr int LOOK_FRAMES = 24;
    /// Frames a step waits for its widget before it is given up.
    static constexpr int PATIENCE_FRAMES = 180;
    /// Arrow taps back along the strip looking for something to use, at most.
    static constexpr int LOOK_BACK_STEPS = 3;
    /// A swipe: design pixels (a little more than a cell) and frames.
    static constexpr float SWIPE_LENGTH = 320.0f;
    static constexpr int SWIPE_FRAMES = 8;

    /// One frame of the visit, starting one when it is due. True while the visit has the
    /// finger: the menu hands leave the screen alone meanwhile.
    bool Update(const BattleManager& bm, AutopilotFinger& finger);
    /// A visit is under way.
    bool Visiting() const { return shelf_ < SHELF_COUNT; }

private:
    static constexpr int SHELF_COUNT = 2;
    enum class EStep { Open, Swipe, Arrow, Choose, Close, Closing };

    bool Due(const BattleManager& bm, PlayerEconomy& manager) const;
    void Begin(int level);
    void Go(EStep step);
    void NextShelf();
    void GiveUp(const char* what);
    void Step(AutopilotFinger& finger);

    int visitedLevel_ = -1;
    int shelf_ = SHELF_COUNT; ///< the collection being looked at; SHELF_COUNT: none
    EStep step_ = EStep::Open;
    int frames_ = 0;          ///< frames in this step with the finger up
    int lookBacks_ = 0;
    int closeTries_ = 0;
    bool bought_ = false;
};

} // namespace game
