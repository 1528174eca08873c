#pragma once
// A cloud of the title scene that drifts a few units left or right, slowly, for ever.

#include "engine/core/Behaviour.h"

namespace game {

class CloudMove : public engine::Cloneable<CloudMove, engine::Behaviour> {
public:
    /// Starts the first drift.
    void Start() override { Drift(); }
    /// Tweens x by a random −5..5 over a random 10..25 s, linearly, then drifts again.
    void Drift();
};

} // namespace game
