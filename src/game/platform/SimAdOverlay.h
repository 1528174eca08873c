#pragma once
// What the simulated host shows while one of its advertisements plays: the whole screen
// dimmed, a ring that empties as the seconds run down, the seconds left, and a short
// caption in the player's language (for a rewarded one, a line saying a reward follows). It is a
// widget that catches presses, so the game underneath gets none while the ad runs.

#include <string>
#include <vector>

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

    /// Widest a line of text may be drawn, in design pixels: the design screen less a margin.
    static constexpr float MAX_TEXT_WIDTH = 680.0f;

    std::string placement;   ///< the advertisement shown (for the log; the screen does not show it)
    bool rewarded = false;   ///< a rewarded advertisement: the screen says a reward follows
    float totalSeconds = 3.0f;
    float remainingSeconds = 3.0f;

    /// The words on the screen, as last drawn.
    std::vector<std::string> Captions() const;

    void Awake() override;
    void Build(engine::DrawList& list, const engine::DrawItem& base) override;

private:
    engine::TextBlock title_;
    engine::TextBlock reward_;
    engine::TextBlock seconds_;
};

} // namespace game
