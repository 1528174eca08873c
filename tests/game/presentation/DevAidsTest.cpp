// The development aids: the frame-rate readout and the capture of the screen's middle.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/image/ImageDecoder.h"
#include "engine/os/Clock.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "game/presentation/FaceSpinTest.h"
#include "game/presentation/ShowFPS.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

using namespace engine;
using game::ShowFPS;

// Drives two development helpers frame by frame and compares what they show or write with fixed
// numbers. The frame counter runs on an overridden clock that the test moves by hand between calls
// to RunFrame, so the count depends on the chosen intervals and not on the speed of the machine.
// The capture helper runs in a headless app over a red sprite, and the picture it writes is
// decoded again to check its folder, size and pixels.
TEST(ShowFPSTest, TheReadoutIsRedToFortyYellowToFiftyGreenAbove) {
    struct Case { std::int64_t fps; Color color; };
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1};
    for (const Case c : {Case{30, red}, Case{40, red}, Case{41, yellow}, Case{45, yellow}, Case{50, yellow}, Case{51, green},
                         Case{60, green}}) {
        SCOPED_TRACE(c.fps);
        const Color got = ShowFPS::ColorFor(c.fps);
        EXPECT_EQ(got.r, c.color.r);
        EXPECT_EQ(got.g, c.color.g);
        EXPECT_EQ(got.b, c.color.b);
    }
}

TEST(ShowFPSTest, CountsTheFramesOfEachWallClockSecond) {
    Clock::SetOverride([] { return Clock::TimePoint{std::chrono::seconds{1709294400}}; });
    ShowFPS* fps = nullptr;
    auto app = test::MakeApp([&](Scene& s) { fps = &s.CreateObject("ShowFPS").AddComponent<ShowFPS>(); });
    app->RunFrame(); // starts the clock, and is the first frame counted
    // 25 more frames, 40 ms apart: 26 frames in the first second.
    for (int i = 0; i < 25; ++i) {
        // 25 steps of 40 ms make exactly 1000 ms, so the last frame lands on the second and closes
        // the count.
        Clock::AdvanceOverride(std::chrono::milliseconds{40});
        app->RunFrame();
    }
    EXPECT_EQ(ShowFPS::mLastFps, 26);
    EXPECT_EQ(fps->Label()->Text(), "FPS: 26");
    // Nothing new until a whole second has passed again: 46 frames 22 ms apart give
    // 46 in 1.012 s, truncated to 45 (yellow).
    for (int i = 0; i < 45; ++i) {
        // 45 steps of 22 ms make 990 ms, just short of a second, so the old reading of 26 must
        // still stand after this loop.
        Clock::AdvanceOverride(std::chrono::milliseconds{22});
        app->RunFrame();
    }
    EXPECT_EQ(ShowFPS::mLastFps, 26);
    Clock::AdvanceOverride(std::chrono::milliseconds{22});
    app->RunFrame();
    EXPECT_EQ(ShowFPS::mLastFps, 45);
    EXPECT_EQ(fps->Label()->Text(), "FPS: 45");
    EXPECT_EQ(fps->Label()->color.g, 1.0f);
    EXPECT_EQ(fps->Label()->color.r, 1.0f);
    // The override is global state; left in place, it would hand later tests a clock that stands
    // still.
    Clock::ClearOverride();
}

TEST(FaceSpinTestTest, ACaptureWritesThe400By300MiddleOfTheScreenUnderPhotoes) {
    // Declared before the app, so it is destroyed after it and the folder outlives its user.
    test::TempFolder data;
    AppDef def;
    def.headless = true;
    def.dataDir = data.Path().string();
    game::FaceSpinTest* aid = nullptr;
    def.scenes.push_back({"test", [&](Scene& s) {
        s.CreateObject("Back").AddComponent<SpriteRenderer>(SpriteRendererDef{.sprite = "ui_white", .color = Color{1, 0, 0, 1},
                                                                              .size = {20.0f, 20.0f}});
        aid = &s.CreateObject("FaceSpinTest").AddComponent<game::FaceSpinTest>();
    }});
    App app(std::move(def));
    app.RunFrame();
    EXPECT_EQ(game::FaceSpinTest::instance.Get(), aid);
    aid->GetCapture();
    app.RunFrame();
    ASSERT_FALSE(aid->lastCapture.empty());
    EXPECT_EQ(aid->lastCapture.parent_path(), data.Path() / "Photoes");
    const auto picture = ImageDecoder::LoadFile(aid->lastCapture);
    ASSERT_TRUE(picture.Ok()) << picture.error;
    EXPECT_EQ(picture.image.width, 400);
    EXPECT_EQ(picture.image.height, 300);
    // The grabbed part is the red screen; the 40 columns beyond it stay empty.
    EXPECT_EQ(picture.image.rgba[0], 255);
    // Alpha of row 10, column 390: pixel 4390, byte 17563. Columns 360 to 399 are the empty ones.
    EXPECT_EQ(picture.image.rgba[(10 * 400 + 390) * 4 + 3], 0);
}
