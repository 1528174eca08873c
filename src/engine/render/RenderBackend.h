#pragma once
/// The drawing side of the renderer: takes a sorted DrawList and puts it in pixels. The
/// SDL backend serves a window and, for headless runs, an offscreen surface.

#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

/// Figures of the last Draw.
struct RenderStats {
    int items = 0;     ///< items drawn
    int drawCalls = 0; ///< calls into the graphics library
    int uploads = 0;   ///< textures uploaded or re-uploaded
};

/// A place frames are drawn to.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// A short name ("opengl", "software", ...).
    virtual const char* Name() const = 0;
    /// The drawable size in pixels.
    virtual void OutputSize(int& w, int& h) const = 0;
    /// Clears to the backdrop and draws `list` (already sorted) through `view`; sprites
    /// come from `atlas`.
    virtual void Draw(const DrawList& list, const RenderView& view, SpriteAtlas& atlas) = 0;
    /// Shows what was drawn (a no-op offscreen).
    virtual void Present() = 0;
    /// The pixels drawn since the last Draw, read back (empty when unsupported).
    virtual Image ReadPixels() = 0;
    /// Figures of the last Draw.
    virtual const RenderStats& Stats() const = 0;
};

/// The colour outside the part of the window the game shows.
inline constexpr Color BACKDROP_COLOR = Color::FromBytes(24, 24, 28);

} // namespace engine
