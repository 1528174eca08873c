#pragma once
// What the exit report counts over the whole run. The battle, the bullets, the coins and
// the car are scene objects, rebuilt at every scene load (after each lost level); each one
// hands its counts to this object when its scene goes, and the report adds the counts of
// the scene still running to them. The object is made by the first game scene and kept
// across scene loads, as the sound player is.

#include "engine/core/Component.h"

namespace game {

class RunFigures : public engine::Cloneable<RunFigures, engine::Component> {
public:
    static constexpr const char* OBJECT_NAME = "Run Figures";

    int levelsWon = 0;
    int levelsLost = 0;
    int revivals = 0;
    int stonesBroken = 0;
    long long score = 0;
    long long bulletsFired = 0;
    long long bulletsLeftField = 0; ///< bullets that came back without a hit
    long long coinsDropped = 0;
    long long coinsPicked = 0;

    /// The run's figures, made now when no scene made them yet.
    static RunFigures& Ensure();
    /// The run's figures, or nullptr when no game scene made them (or they are gone).
    static RunFigures* Find();
};

} // namespace game
