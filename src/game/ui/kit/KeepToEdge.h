#pragma once
// Keeps a screen at an edge of the visible area. Screens are laid out on the 750 × 1334
// design screen; a taller phone shows more height, and a header laid out at the top of the
// design screen would then hang below the real top. This moves the object, and the ends of
// its position tweens, by how far that edge of the visible area lies from the design
// screen's, so a panel that slides in and out still does so at the real edge.
//
// Unlike UIAnchor it leaves the object's own motion alone, so it may sit on an object that a
// position tween moves. It assumes an unscaled parent (a screen directly under "UI Root").

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UIAnchor.h"

namespace game::kit {

class KeepToEdge : public engine::Cloneable<KeepToEdge, engine::Behaviour> {
public:
    engine::EAnchorSide side = engine::EAnchorSide::Top; ///< the edge (or corner) to follow

    /// How far `side` of the visible area lies from the design screen's, design pixels, y up.
    static engine::Vec2 EdgeShift(engine::EAnchorSide side);
    /// Applies any change of the shift since the last call.
    void Apply();

    /// Placed before the first frame is drawn.
    void Awake() override { Apply(); }
    /// Follows window changes.
    void Update() override { Apply(); }

private:
    engine::Vec2 applied_{};
};

} // namespace game::kit
