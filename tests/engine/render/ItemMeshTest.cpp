// Geometry of partial fills, nine-slices, flips and circle masks.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ItemMesh.h"

using namespace engine;

namespace {

// A 100 × 100 design-pixel item centred at (200, 200) on a design-sized window: one local
// unit is one window pixel, local y up is window y down.
DrawItem ScreenItem() {
    DrawItem item;
    item.space = EDrawSpace::Screen;
    item.kind = EDrawKind::Rect;
    item.center = {200, 200};
    item.size = {100, 100};
    return item;
}

// The window has the design size, so a design pixel is one window pixel and a world unit is 100 of
// them, with world (0, 0) at (375, 667).
const RenderView VIEW{.mapping = ScreenMapping::ForWindow(750, 1334)};
const float NO_SLICE[4] = {0, 0, 0, 0};

// Sums half the cross product of each triangle's two edges. Taking the absolute value makes
// mirrored winding count the same, and overlapping triangles count twice, so a matching area also
// rules out overlap.
float Area(const ItemMesh& m) {
    float a = 0;
    // Writing the bound as i + 2 < size keeps an empty mesh from wrapping the unsigned count.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex& p = m.vertices[static_cast<size_t>(m.indices[i])];
        const MeshVertex& q = m.vertices[static_cast<size_t>(m.indices[i + 1])];
        const MeshVertex& r = m.vertices[static_cast<size_t>(m.indices[i + 2])];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

// Ignores the bool from BuildItemMesh, so a test that expects nothing to be built has to call that
// function itself.
ItemMesh Build(const DrawItem& item, Rect source = {0, 0, 1, 1}, const float* slice = NO_SLICE) {
    ItemMesh m;
    BuildItemMesh(item, FrameOf(item, VIEW), source, slice, m);
    return m;
}

TEST(ItemMeshTest, FillsCoverTheirShareOfTheRectangle) {
    struct Case { EFillMethod fill; float amount; bool clockwise; float share; };
    const Case cases[] = {
        {EFillMethod::Horizontal, 0.3f, true, 0.3f}, {EFillMethod::Vertical, 0.8f, true, 0.8f},
        {EFillMethod::Radial360, 0.5f, true, 0.5f},  {EFillMethod::Radial360, 0.125f, true, 0.125f},
        {EFillMethod::Radial360, 0.75f, false, 0.75f}, {EFillMethod::Radial360, 1.0f, true, 1.0f},
        {EFillMethod::Radial360, 1.7f, true, 1.0f},  {EFillMethod::None, 0.2f, true, 1.0f},
    };
    for (const Case& c : cases) {
        // Tells the cases apart in a failure message: the fill's enum value times 100, plus the
        // amount in whole tenths, so 0.125 adds 1.
        SCOPED_TRACE(static_cast<int>(c.fill) * 100 + static_cast<int>(c.amount * 10));
        DrawItem item = ScreenItem();
        item.fill = c.fill;
        item.fillAmount = c.amount;
        item.fillClockwise = c.clockwise;
        // The share applies to 10000 square pixels, so 0.3 must give 3000. An amount of 1.7 counts
        // as full, and None ignores its 0.2 and still covers everything.
        EXPECT_NEAR(Area(Build(item)), 100.0f * 100.0f * c.share, 1.0f);
    }
    DrawItem empty = ScreenItem();
    empty.fill = EFillMethod::Radial360;
    empty.fillAmount = 0.0f;
    ItemMesh m;
    // With nothing to fill, the builder reports false.
    EXPECT_FALSE(BuildItemMesh(empty, FrameOf(empty, VIEW), {0, 0, 1, 1}, NO_SLICE, m));
}

TEST(ItemMeshTest, RadialFillStartsAtTwelveAndTurnsTheAskedWay) {
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise);
        DrawItem item = ScreenItem();
        item.fill = EFillMethod::Radial360;
        item.fillAmount = 0.5f;
        item.fillClockwise = clockwise;
        const ItemMesh m = Build(item);
        // Half a turn clockwise from 12 o'clock is the right half; anticlockwise the left.
        for (const MeshVertex& v : m.vertices) {
            // Vertices on the vertical centre line x = 200 belong to both halves, hence the small
            // slack.
            if (clockwise) EXPECT_GE(v.x, 200.0f - 1e-3f);
            else EXPECT_LE(v.x, 200.0f + 1e-3f);
        }
    }
}

TEST(ItemMeshTest, HorizontalAndVerticalFillsCutTheTextureToo) {
    DrawItem item = ScreenItem();
    item.kind = EDrawKind::Texture;
    item.fill = EFillMethod::Horizontal;
    item.fillAmount = 0.25f;
    // The source is x, y, width and height, so this is the right half of the picture. A quarter
    // fill ends at u = 0.5 + 0.25 × 0.5.
    ItemMesh m = Build(item, Rect{0.5f, 0.0f, 0.5f, 1.0f});
    float maxX = 0, maxU = 0;
    for (const MeshVertex& v : m.vertices) { maxX = std::max(maxX, v.x); maxU = std::max(maxU, v.u); }
    EXPECT_NEAR(maxX, 175.0f, 1e-3f);   // from the left edge at 150
    EXPECT_NEAR(maxU, 0.625f, 1e-4f);   // a quarter of the source's 0.5..1
    item.fill = EFillMethod::Vertical;
    // The amount is still 0.25 but the source is now the whole picture. v grows downward, so the
    // bottom quarter starts at 0.75.
    m = Build(item);
    float minY = 1e9f, minV = 1e9f;
    for (const MeshVertex& v : m.vertices) { minY = std::min(minY, v.y); minV = std::min(minV, v.v); }
    EXPECT_NEAR(minY, 225.0f, 1e-3f);   // grows up from the bottom edge at 250
    EXPECT_NEAR(minV, 0.75f, 1e-4f);
}

TEST(ItemMeshTest, NineSliceKeepsBordersAndShrinksThemWhenTooSmall) {
    DrawItem item = ScreenItem();
    item.kind = EDrawKind::Sprite;
    item.size = {300, 60};
    item.slice[0] = item.slice[2] = 20;
    item.slice[1] = item.slice[3] = 10;
    // Borders in the source are fractions of the picture, while item.slice gives their drawn size
    // in pixels.
    const float srcSlice[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    ItemMesh m = Build(item, {0, 0, 1, 1}, srcSlice);
    // Three by three cells, each of two triangles with three indices.
    ASSERT_EQ(m.indices.size(), 9u * 6u);
    // The left column is 20 px wide and maps onto the first quarter of the picture.
    bool sawBorder = false;
    for (const MeshVertex& v : m.vertices)
        if (std::fabs(v.u - 0.25f) < 1e-5f) { EXPECT_NEAR(v.x, 50.0f + 20.0f, 1e-3f); sawBorder = true; break; }
    // Without this the loop could pass by finding no vertex at u = 0.25.
    EXPECT_TRUE(sawBorder);
    EXPECT_NEAR(Area(m), 300.0f * 60.0f, 1.0f);
    // Narrower than both borders: they share the width instead of overlapping.
    item.size = {20, 60};
    // The borders ask for 20 + 20 pixels in a width of 20, and the item spans x = 190 to 210.
    // Overlapping columns would push the area above 1200.
    m = Build(item, {0, 0, 1, 1}, srcSlice);
    for (const MeshVertex& v : m.vertices) {
        EXPECT_GE(v.x, 190.0f - 1e-3f);
        EXPECT_LE(v.x, 210.0f + 1e-3f);
    }
    EXPECT_NEAR(Area(m), 20.0f * 60.0f, 1.0f);
}

TEST(ItemMeshTest, NegativeSizeMirrorsThePicture) {
    DrawItem item = ScreenItem();
    item.kind = EDrawKind::Texture;
    // The item still covers x = 150 to 250; only the direction of u turns round.
    item.size = {-100, 100};
    item.fill = EFillMethod::Horizontal;
    item.fillAmount = 0.999f; // forces the mesh path
    const ItemMesh m = Build(item);
    for (const MeshVertex& v : m.vertices)
        if (v.u < 1e-4f) {
            EXPECT_NEAR(v.x, 250.0f, 0.2f); // u = 0 is now on the right
        }
}

TEST(ItemMeshTest, CircleMaskIsTheInscribedEllipseWithMatchingUvs) {
    DrawItem item = ScreenItem();
    item.kind = EDrawKind::Texture;
    item.size = {100, 60};
    item.circleMask = true;
    const ItemMesh m = Build(item);
    // The mesh approximates the curve with straight edges, so 1% of the ellipse's area of about
    // 4712 is allowed.
    EXPECT_NEAR(Area(m), 3.14159f * 50.0f * 30.0f, 3.14159f * 50.0f * 30.0f * 0.01f);
    for (const MeshVertex& v : m.vertices) {
        // The box starts at (150, 170), so the centre (200, 200) must read (0.5, 0.5). The mask
        // cuts the picture without stretching it.
        EXPECT_NEAR(v.u, (v.x - 150.0f) / 100.0f, 1e-4f);
        EXPECT_NEAR(v.v, (v.y - 170.0f) / 60.0f, 1e-4f);
    }
}

TEST(ItemMeshTest, WorldItemsRotateCounterClockwiseOnScreen) {
    DrawItem item;
    item.space = EDrawSpace::World;
    item.kind = EDrawKind::Rect;
    item.center = {0, 0};
    // The bar is 200 pixels long and 0.01 thick, so after the turn every vertex lies practically
    // on x = 375.
    item.size = {2, 0.0001f};
    item.rotation = 90;
    item.fill = EFillMethod::Horizontal;
    item.fillAmount = 0.5f; // only the left half of the bar, which a quarter turn points down
    const ItemMesh m = Build(item);
    float maxY = 0;
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(v.x, 375.0f, 0.1f);
        EXPECT_GE(v.y, 667.0f - 0.1f);
        maxY = std::max(maxY, v.y);
    }
    // The bar's left end (-1, 0) turns to (0, -1), one unit or 100 pixels below the centre at 667.
    EXPECT_NEAR(maxY, 767.0f, 0.1f);
}

} // namespace
