#pragma once
/// Where the 750 × 1334 design screen sits in a window of any shape: the whole design
/// width is always visible; a taller window shows more height, a wider one is pillar-boxed.

#include "engine/core/Math.h"

namespace engine {

/// Design screen size in pixels.
inline constexpr float DESIGN_WIDTH = 750.0f;
/// Design screen height in pixels.
inline constexpr float DESIGN_HEIGHT = 1334.0f;

/// The fit of the design screen into a window.
struct ScreenMapping {
    float scale = 1.0f;   ///< window pixels per design pixel
    Vec2 offset{};        ///< window position of design (0, 0)
    float windowWidth = DESIGN_WIDTH;   ///< window width in pixels
    float windowHeight = DESIGN_HEIGHT; ///< window height in pixels

    /// The fit for a window of `w` × `h` pixels.
    static ScreenMapping ForWindow(float w, float h) {
        ScreenMapping m;
        m.windowWidth = w;
        m.windowHeight = h;
        if (w <= 0.0f || h <= 0.0f) return m;
        const bool wider = w / h > DESIGN_WIDTH / DESIGN_HEIGHT;
        m.scale = wider ? h / DESIGN_HEIGHT : w / DESIGN_WIDTH;
        m.offset = {(w - DESIGN_WIDTH * m.scale) * 0.5f, (h - DESIGN_HEIGHT * m.scale) * 0.5f};
        return m;
    }
    /// Window pixels → design pixels (both with origin top left).
    Vec2 ToDesign(Vec2 window) const { return (window - offset) / scale; }
    /// Design pixels → window pixels.
    Vec2 ToWindow(Vec2 design) const { return design * scale + offset; }
};

} // namespace engine
