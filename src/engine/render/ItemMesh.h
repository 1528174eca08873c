#pragma once
/// Turns one DrawItem into triangles in window pixels: quads, nine-slices, partial fills and
/// circle masks all become the same vertex list, so every backend draws them alike.

#include <vector>

#include "engine/render/RenderView.h"

namespace engine {

/// One vertex: window position and texture coordinate (0..1 of the whole texture).
struct MeshVertex {
    float x = 0.0f; ///< window pixels
    float y = 0.0f; ///< window pixels, y down
    float u = 0.0f; ///< texture x
    float v = 0.0f; ///< texture y, 0 at the top
};

/// Triangles of one item.
struct ItemMesh {
    std::vector<MeshVertex> vertices; ///< the corners
    std::vector<int> indices;         ///< three per triangle
    /// Empties it, keeping memory.
    void Clear() { vertices.clear(); indices.clear(); }
};

/// Where an item's local axes lie in the window: a local point (x right, y up, in the
/// item's space units, origin at its centre) is at origin + axisX × x + axisY × y.
struct ItemFrame {
    Vec2 origin{}; ///< window position of the item's centre
    Vec2 axisX{};  ///< window pixels per local unit along x
    Vec2 axisY{};  ///< window pixels per local unit along y
    /// Window position of a local point.
    Vec2 At(float x, float y) const { return origin + axisX * x + axisY * y; }
    /// Window pixels per item unit (the length of an axis).
    float Scale() const { return axisX.Length(); }
};

/// The frame of `item` seen through `view`.
ItemFrame FrameOf(const DrawItem& item, const RenderView& view);

/// Appends the triangles of `item` to `out`. `source` is the item's picture inside the
/// texture (0..1; the atlas cell of a sprite, the whole texture otherwise) before the
/// item's own uv; `sourceSlice` the picture's nine-slice borders as fractions of `source`
/// (l, t, r, b). Returns false when nothing is visible (zero size, empty fill).
bool BuildItemMesh(const DrawItem& item, const ItemFrame& frame, Rect source, const float sourceSlice[4], ItemMesh& out);

/// True when `item` is a plain quad that a backend may draw with a single blit.
bool IsPlainQuad(const DrawItem& item);

} // namespace engine
