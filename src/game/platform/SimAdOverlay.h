#pragma once
// What the simulated host shows while one of its advertisements plays: the whole screen
// dimmed and a ring that empties as the seconds run down.

#include <string>

#include "engine/render/Renderable.h"

namespace game {

class SimAdOverlay : public engine::Cloneable<SimAdOverlay, engine::Renderable> {
public:
    /// Above every screen of the game.
    static constexpr int SORT_ORDER = 30000;
    /// The ring's sprite.
    static constexpr const char* RING_SPRITE = "ui_ring";

    std::string placement;   ///< the advertisement shown
    float totalSeconds = 3.0f;
    float remainingSeconds = 3.0f;

    void Submit(engine::DrawList& list) override;
};

} // namespace game
