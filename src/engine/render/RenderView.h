#pragma once
/// How one frame maps onto the window: the design-screen fit for Screen-space items and the
/// world camera for World-space items. Pure arithmetic, shared by the backends and tests.

#include "engine/os/ScreenMapping.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Design pixels per world unit.
inline constexpr float PIXELS_PER_UNIT = 100.0f;
/// The camera's half height in world units at the design screen (1334 / 2 / 100).
inline constexpr float DESIGN_ORTHOGRAPHIC_SIZE = 6.67f;

/// The window-pixel view of one frame.
struct RenderView {
    ScreenMapping mapping{};                         ///< design screen in the window
    Vec2 cameraPosition{};                           ///< world point at the viewport centre
    float orthographicSize = DESIGN_ORTHOGRAPHIC_SIZE; ///< half the viewport height, world units

    /// The part of the window the game shows, in window pixels: the full window height and
    /// the design width (the whole window when it is taller than the design screen).
    Rect Viewport() const {
        const float w = std::min(mapping.windowWidth, DESIGN_WIDTH * mapping.scale);
        const float x = std::max(0.0f, (mapping.windowWidth - w) * 0.5f);
        return {x, 0.0f, w, mapping.windowHeight};
    }
    /// Window pixels per world unit.
    float PixelsPerUnit() const {
        return orthographicSize > 0.0f ? mapping.windowHeight / (2.0f * orthographicSize) : 0.0f;
    }
    /// A world point in window pixels (origin top left, y down).
    Vec2 WorldToWindow(Vec2 world) const {
        const Rect v = Viewport();
        const float ppu = PixelsPerUnit();
        return {v.x + v.w * 0.5f + (world.x - cameraPosition.x) * ppu,
                v.y + v.h * 0.5f - (world.y - cameraPosition.y) * ppu};
    }
    /// A window point in the world.
    Vec2 WindowToWorld(Vec2 window) const {
        const Rect v = Viewport();
        const float ppu = PixelsPerUnit();
        if (ppu <= 0.0f) return cameraPosition;
        return {cameraPosition.x + (window.x - v.x - v.w * 0.5f) / ppu,
                cameraPosition.y - (window.y - v.y - v.h * 0.5f) / ppu};
    }
    /// The camera size that keeps the full design width visible in this viewport (the
    /// game's fit: `size` × viewport aspect ÷ design aspect).
    float FittedSize(float size = DESIGN_ORTHOGRAPHIC_SIZE) const {
        const Rect v = Viewport();
        if (v.w <= 0.0f || v.h <= 0.0f) return size;
        return size * ((v.h / v.w) / (DESIGN_HEIGHT / DESIGN_WIDTH));
    }
};

} // namespace engine
