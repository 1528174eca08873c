#include "engine/render/ItemMesh.h"

#include <cmath>

namespace engine {
namespace {
constexpr int CIRCLE_SEGMENTS = 64;
constexpr float PI = 3.14159265358979f;

// Local rectangle of the item and its picture, after the item's own uv picks a sub-part.
struct Patch {
    float x0, y0, x1, y1; // local, y up: (x0, y1) is the top-left corner
    float u0, v0, u1, v1; // texture, v down: (u0, v0) at the top-left corner
};

void Push(ItemMesh& m, const ItemFrame& f, float x, float y, float u, float v) {
    const Vec2 p = f.At(x, y);
    m.vertices.push_back(MeshVertex{p.x, p.y, u, v});
}

void Quad(ItemMesh& m, const ItemFrame& f, const Patch& p) {
    const int base = static_cast<int>(m.vertices.size());
    Push(m, f, p.x0, p.y1, p.u0, p.v0);
    Push(m, f, p.x1, p.y1, p.u1, p.v0);
    Push(m, f, p.x1, p.y0, p.u1, p.v1);
    Push(m, f, p.x0, p.y0, p.u0, p.v1);
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + i);
}

// Texture coordinate of a local point inside the patch (linear in both axes).
void UvAt(const Patch& p, float x, float y, float& u, float& v) {
    const float tx = p.x1 != p.x0 ? (x - p.x0) / (p.x1 - p.x0) : 0.0f;
    const float ty = p.y1 != p.y0 ? (p.y1 - y) / (p.y1 - p.y0) : 0.0f;
    u = p.u0 + (p.u1 - p.u0) * tx;
    v = p.v0 + (p.v1 - p.v0) * ty;
}

// A fan from the centre over directions [start, start + sweep] (radians, 0 = 12 o'clock,
// positive clockwise). On a rectangle the boundary is walked in square-normalised space, so
// half a fill is half the rectangle whatever its shape; with `ellipse` it follows the
// inscribed ellipse instead.
void Fan(ItemMesh& m, const ItemFrame& f, const Patch& p, float sweep, bool ellipse) {
    const float cx = (p.x0 + p.x1) * 0.5f, cy = (p.y0 + p.y1) * 0.5f;
    const float hw = (p.x1 - p.x0) * 0.5f, hh = (p.y1 - p.y0) * 0.5f;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (2.0f * PI) * CIRCLE_SEGMENTS)));
    const int base = static_cast<int>(m.vertices.size());
    float u = 0, v = 0;
    UvAt(p, cx, cy, u, v);
    Push(m, f, cx, cy, u, v);
    auto boundary = [&](float a) {
        float dx = std::sin(a), dy = std::cos(a);
        if (!ellipse) {
            const float k = std::max(std::fabs(dx), std::fabs(dy));
            dx /= k;
            dy /= k;
        }
        const float x = cx + dx * hw, y = cy + dy * hh;
        UvAt(p, x, y, u, v);
        Push(m, f, x, y, u, v);
    };
    // On a rectangle the corners must be vertices or the edges would be cut short.
    std::vector<float> angles;
    for (int i = 0; i <= steps; ++i) angles.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
    if (!ellipse) {
        for (int k = -7; k <= 7; k += 2) {
            const float corner = static_cast<float>(k) * PI / 4.0f;
            if ((sweep > 0 && corner > 0 && corner < sweep) || (sweep < 0 && corner < 0 && corner > sweep))
                angles.push_back(corner);
        }
        std::sort(angles.begin(), angles.end(), [sweep](float a, float b) { return sweep > 0 ? a < b : a > b; });
    }
    for (float a : angles) boundary(a);
    const int n = static_cast<int>(angles.size());
    for (int i = 1; i < n; ++i) {
        m.indices.push_back(base);
        m.indices.push_back(base + i);
        m.indices.push_back(base + i + 1);
    }
}

void NineSlice(ItemMesh& m, const ItemFrame& f, const Patch& p, const float border[4], const float srcSlice[4]) {
    // Borders keep their size unless the item is smaller than the two borders together.
    const float w = p.x1 - p.x0, h = p.y1 - p.y0;
    float l = border[0], t = border[1], r = border[2], b = border[3];
    if (l + r > w && l + r > 0) { const float k = w / (l + r); l *= k; r *= k; }
    if (t + b > h && t + b > 0) { const float k = h / (t + b); t *= k; b *= k; }
    const float du = p.u1 - p.u0, dv = p.v1 - p.v0;
    const float xs[4] = {p.x0, p.x0 + l, p.x1 - r, p.x1};
    const float ys[4] = {p.y1, p.y1 - t, p.y0 + b, p.y0}; // top to bottom
    const float us[4] = {p.u0, p.u0 + du * srcSlice[0], p.u1 - du * srcSlice[2], p.u1};
    const float vs[4] = {p.v0, p.v0 + dv * srcSlice[1], p.v1 - dv * srcSlice[3], p.v1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            Quad(m, f, Patch{xs[col], ys[row + 1], xs[col + 1], ys[row], us[col], vs[row], us[col + 1], vs[row + 1]});
        }
}
} // namespace

ItemFrame FrameOf(const DrawItem& item, const RenderView& view) {
    const bool world = item.space == EDrawSpace::World;
    const float s = world ? view.PixelsPerUnit() : view.mapping.scale;
    const Vec2 origin = world ? view.WorldToWindow(item.center) : view.mapping.ToWindow(item.center);
    // Rotation is counter-clockwise on screen in both spaces; window y points down.
    const float a = item.rotation * DEG_TO_RAD;
    const float c = std::cos(a), n = std::sin(a);
    return ItemFrame{origin, Vec2{c, -n} * s, Vec2{-n, -c} * s};
}

bool IsPlainQuad(const DrawItem& item) {
    const bool sliced = item.slice[0] > 0 || item.slice[1] > 0 || item.slice[2] > 0 || item.slice[3] > 0;
    return !sliced && !item.circleMask && (item.fill == EFillMethod::None || item.fillAmount >= 1.0f);
}

bool BuildItemMesh(const DrawItem& item, const ItemFrame& frame, Rect source, const float sourceSlice[4], ItemMesh& out) {
    if (item.size.x == 0.0f || item.size.y == 0.0f) return false;
    const bool filled = item.fill != EFillMethod::None;
    const float amount = filled ? Clamp01(item.fillAmount) : 1.0f;
    if (amount <= 0.0f) return false;

    // A negative size flips: work on the absolute size and mirror the axes instead.
    ItemFrame f = frame;
    if (item.size.x < 0) f.axisX = f.axisX * -1.0f;
    if (item.size.y < 0) f.axisY = f.axisY * -1.0f;
    const float hw = std::fabs(item.size.x) * 0.5f, hh = std::fabs(item.size.y) * 0.5f;
    Patch p{-hw, -hh, hw, hh, source.x + item.uv.x * source.w, source.y + item.uv.y * source.h,
            source.x + (item.uv.x + item.uv.w) * source.w, source.y + (item.uv.y + item.uv.h) * source.h};

    const bool sliced = item.slice[0] > 0 || item.slice[1] > 0 || item.slice[2] > 0 || item.slice[3] > 0;
    if (sliced) {
        // A sliced bar fills by growing from its left (or bottom) edge, borders intact.
        if (item.fill == EFillMethod::Horizontal) p.x1 = p.x0 + (p.x1 - p.x0) * amount;
        if (item.fill == EFillMethod::Vertical) p.y1 = p.y0 + (p.y1 - p.y0) * amount;
        NineSlice(out, f, p, item.slice, sourceSlice);
        return true;
    }
    if (item.circleMask || item.fill == EFillMethod::Radial360) {
        const float sweep = 2.0f * PI * (item.fill == EFillMethod::Radial360 ? amount : 1.0f);
        Fan(out, f, p, item.fillClockwise || item.fill != EFillMethod::Radial360 ? sweep : -sweep, item.circleMask);
        return true;
    }
    if (item.fill == EFillMethod::Horizontal) {
        p.u1 = p.u0 + (p.u1 - p.u0) * amount;
        p.x1 = p.x0 + (p.x1 - p.x0) * amount;
    } else if (item.fill == EFillMethod::Vertical) {
        p.v0 = p.v1 + (p.v0 - p.v1) * amount;
        p.y1 = p.y0 + (p.y1 - p.y0) * amount;
    }
    Quad(out, f, p);
    return true;
}

} // namespace engine
