#pragma once
// What the simulated host shows while one of its advertisements plays: the whole screen
// dimmed, a ring that empties as the seconds run down, and the seconds left. It is a
// widget that catches presses, so the game underneath gets none while the ad runs.

#include <string>

#include "engine/text/TextBlock.h"
#include "engine/ui/UIWidget.h"

namespace game {

class SimAdOverlay : public engine::Cloneable<SimAdOverlay, engine::UIWidget> {
public:
    /// Depth of the overlay's own panel: above every screen of the game.
    static constexpr int PANEL_DEPTH = 30000;
    /// The ring's sprite.
    static constexpr const char* RING_SPRITE = "ui_ring";

    SimAdOverlay();

    std::string placement;   ///< the advertisement shown
    float totalSeconds = 3.0f;
    float remainingSeconds = 3.0f;

    void Awake() override;
    void Build(engine::DrawList& list, const engine::DrawItem& base) override;

private:
    engine::TextBlock title_;
    engine::TextBlock seconds_;
};

} // namespace game
