// World-space text on stones: placed in world units, redrawn only on change.

#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextRenderer.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

using namespace engine;

// Builds one label under an offset parent, checks the single draw item it yields, then counts
// rasterisations over repeated collections. The counts add up through the test, from 1 to 2, so
// inserting or moving a step shifts the later expectations.
TEST(TextMeshTest, DrawsInWorldUnitsAndRasterisesOnlyOnChange) {
    if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    TextMesh* hp = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& stone = s.CreateObject("Stone");
        stone.GetTransform().SetLocalPosition({1.5f, -2.0f, 0.0f});
        // The canvas gets no offset of its own, so the expected draw centre is the stone's
        // position.
        hp = &s.CreateObject("Canvas", &stone.GetTransform()).AddComponent<TextMesh>();
        hp->sortingOrder = 7;
        hp->SetText("120");
    });
    test::RunFrames(*app, 1);
    auto items = test::CollectDraw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].space, EDrawSpace::World);
    EXPECT_EQ(items[0].kind, EDrawKind::Texture);
    EXPECT_EQ(items[0].order, 7);
    EXPECT_FLOAT_EQ(items[0].center.x, 1.5f);
    EXPECT_FLOAT_EQ(items[0].center.y, -2.0f);
    // 40 design pixels of line height is about 0.4 world units (plus the outline).
    EXPECT_NEAR(items[0].size.y, 0.6f, 0.25f);
    EXPECT_TRUE(hp->Style().bold);
    EXPECT_EQ(hp->Style().effect, ETextEffect::Outline);

    for (int i = 0; i < 3; ++i) test::CollectDraw();
    EXPECT_EQ(hp->RasterizeCount(), 1);
    hp->SetText("120");
    test::CollectDraw();
    EXPECT_EQ(hp->RasterizeCount(), 1);
    // "119" is as long as "120", so the change has to be told by content, not by length.
    hp->SetText("119");
    test::CollectDraw();
    EXPECT_EQ(hp->RasterizeCount(), 2);
    hp->SetText("");
    EXPECT_TRUE(test::CollectDraw().empty());
}
