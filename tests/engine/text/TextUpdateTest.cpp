// Text that changes while the app runs: headless frames only measure it, so the picture a
// screenshot takes must still be the text of that frame, at sizes opened after start.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class TextUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FontLibrary::Current().Available()) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    }
};

std::unique_ptr<App> LabelApp(const std::string& text, UILabel*& label) {
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        label = &s.CreateObject("Label-Hp", &root.GetTransform()).AddComponent<UILabel>(text, 48);
        label->effect = ETextEffect::Outline;
    });
    return app; // captures at the headless screen size, the scale the headless frames measure at
}

} // namespace

TEST_F(TextUpdateTest, ALabelChangedEveryFrameShowsTheLastTextInAScreenshot) {
    UILabel* counting = nullptr;
    auto app = LabelApp("100", counting);
    for (int hp = 99; hp >= 37; --hp) {
        counting->SetText(std::to_string(hp));
        test::RunFrames(*app, 1);
    }
    EXPECT_EQ(counting->RasterizeCount(), 0); // headless frames measured it only
    const Vec2 measured{counting->width, counting->height};
    const Image shot = app->Render().Capture();

    UILabel* fixed = nullptr;
    auto reference = LabelApp("37", fixed);
    test::RunFrames(*reference, 1);
    const Image expected = reference->Render().Capture();
    ASSERT_TRUE(shot.Valid() && expected.Valid());
    EXPECT_EQ(shot.rgba, expected.rgba);
    // The size measured headless is the size of the picture drawn at that scale.
    EXPECT_FLOAT_EQ(measured.x, fixed->width);
    EXPECT_FLOAT_EQ(measured.y, fixed->height);
}

// Bright glyph pixels of a capture (the glyphs are white, their outline and the clear colour dark).
static int BrightPixels(const Image& img) {
    int n = 0;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) n += img.rgba[i] > 200 && img.rgba[i + 1] > 200 && img.rgba[i + 2] > 200;
    return n;
}

TEST_F(TextUpdateTest, AFontSizeFirstAskedForAfterStartStillRenders) {
    UILabel* label = nullptr;
    auto app = LabelApp("Level 12", label);
    test::RunFrames(*app, 2);
    const Image before = app->Render().Capture();
    const float heightBefore = label->height;
    label->fontSize = 77; // a size no text had yet: its face is opened now
    test::RunFrames(*app, 1);
    const Image after = app->Render().Capture();
    ASSERT_TRUE(before.Valid() && after.Valid());
    EXPECT_NEAR(label->height, heightBefore * 77.0f / 48.0f, 4.0f);
    EXPECT_GT(BrightPixels(after), BrightPixels(before) * 2);
}

// A tutorial page is a wrapped label: a headless frame can only size it by drawing it. The
// scene built again (every level) gets the size remembered from the first drawing, and the
// same height, without drawing it again.
TEST_F(TextUpdateTest, AWrappedLabelOfAReloadedSceneTakesItsSizeWithoutBeingDrawnAgain) {
    const std::string page = "Hold and drag to steer your car (page 7). Your cannon fires while your finger is down.";
    UILabel* label = nullptr;
    int builds = 0;
    auto app = test::MakeApp([&](Scene& s) {
        ++builds;
        GameObject& root = s.CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        label = &s.CreateObject("Label-Guide", &root.GetTransform()).AddComponent<UILabel>(page, 28);
        label->overflow = ELabelOverflow::ResizeHeight;
        label->width = 410;
    });
    test::RunFrames(*app, 1);
    EXPECT_EQ(label->RasterizeCount(), 1);
    const float height = label->height;
    EXPECT_GT(height, 60.0f) << "the page wraps to several lines";

    ASSERT_TRUE(app->GetEngine().RequestLoad("test"));
    test::RunFrames(*app, 2);
    ASSERT_EQ(builds, 2);
    EXPECT_EQ(label->RasterizeCount(), 0);
    EXPECT_FLOAT_EQ(label->height, height);
    // The picture, when one is asked for, is still drawn whole.
    const Image shot = app->Render().Capture();
    EXPECT_TRUE(shot.Valid());
    EXPECT_EQ(label->RasterizeCount(), 1);
    EXPECT_FLOAT_EQ(label->height, height);
}
