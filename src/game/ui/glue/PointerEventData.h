#pragma once
// What a drag, begin-drag or click handler of the glue layer learns about the pointer.

#include "engine/core/Math.h"

namespace game {

struct PointerEventData {
    engine::Vec2 position{}; ///< pointer in design screen pixels (750 × 1334, origin top left)
    engine::Vec2 delta{};    ///< movement since the last drag event, design pixels, y up (drags only)
};

} // namespace game
