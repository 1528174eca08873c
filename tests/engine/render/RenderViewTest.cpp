// The design screen and the world camera in windows of every shape.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct WindowCase {
    const char* label;
    float w, h;
    bool pillarBoxed; // wider than the design screen
};

const WindowCase WINDOWS[] = {
    {"design", 750, 1334, false},  {"half design", 375, 667, false}, {"tall phone", 1080, 2340, false},
    {"square", 1000, 1000, true},  {"landscape", 1920, 1080, true},  {"thin strip", 300, 2000, false},
};

TEST(RenderViewTest, DesignWidthAlwaysVisibleAndWiderWindowsPillarBoxed) {
    for (const WindowCase& c : WINDOWS) {
        SCOPED_TRACE(c.label);
        const ScreenMapping m = ScreenMapping::ForWindow(c.w, c.h);
        const Vec2 left = m.ToWindow({0, DESIGN_HEIGHT * 0.5f});
        const Vec2 right = m.ToWindow({DESIGN_WIDTH, DESIGN_HEIGHT * 0.5f});
        // The design width spans the window, or a centred column of it with equal bars.
        EXPECT_GE(left.x, -0.01f);
        EXPECT_LE(right.x, c.w + 0.01f);
        if (c.pillarBoxed) {
            EXPECT_NEAR(left.x, c.w - right.x, 0.01f);
            EXPECT_GT(left.x, 1.0f);
            EXPECT_NEAR(m.ToWindow({0, 0}).y, 0.0f, 0.01f);
            EXPECT_NEAR(m.ToWindow({0, DESIGN_HEIGHT}).y, c.h, 0.01f);
        } else {
            EXPECT_NEAR(left.x, 0.0f, 0.01f);
            EXPECT_NEAR(right.x, c.w, 0.01f);
        }
        // Design pixels survive the round trip.
        const Vec2 p{123.0f, 987.0f};
        const Vec2 back = m.ToDesign(m.ToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        // The world is drawn in the same column the design screen occupies.
        const Rect v = RenderView{.mapping = m}.Viewport();
        EXPECT_NEAR(v.x, left.x, 0.01f);
        EXPECT_NEAR(v.x + v.w, right.x, 0.01f);
        EXPECT_NEAR(v.h, c.h, 0.01f);
    }
}

TEST(RenderViewTest, FittedCameraMapsFieldEdgesOnEveryWindow) {
    for (const WindowCase& c : WINDOWS) {
        SCOPED_TRACE(c.label);
        RenderView view{.mapping = ScreenMapping::ForWindow(c.w, c.h)};
        view.orthographicSize = view.FittedSize();
        const Rect v = view.Viewport();
        const float midY = c.h * 0.5f;
        // The finger's left edge is the field's left edge, the centre is x = 0.
        EXPECT_NEAR(view.WindowToWorld({v.x, midY}).x, -3.75f, 1e-3f);
        EXPECT_NEAR(view.WindowToWorld({v.x + v.w * 0.5f, midY}).x, 0.0f, 1e-3f);
        EXPECT_NEAR(view.WindowToWorld({v.x + v.w, midY}).x, 3.75f, 1e-3f);
        // A world unit is 100 design pixels, whatever the window.
        EXPECT_NEAR(view.PixelsPerUnit(), PIXELS_PER_UNIT * view.mapping.scale, 1e-2f);
        // Taller windows see more height, never less.
        EXPECT_GE(view.orthographicSize, DESIGN_ORTHOGRAPHIC_SIZE - 1e-3f);
    }
}

TEST(RenderViewTest, CameraPositionShiftsTheWorldAndRoundTrips) {
    RenderView view{.mapping = ScreenMapping::ForWindow(750, 1334), .cameraPosition = {1.0f, -2.0f}};
    // The camera's point sits at the window centre; y grows upward in the world.
    const Vec2 centre = view.WorldToWindow({1.0f, -2.0f});
    EXPECT_NEAR(centre.x, 375.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 667.0f, 1e-3f);
    const Vec2 up = view.WorldToWindow({1.0f, -1.0f});
    EXPECT_NEAR(up.y, 567.0f, 1e-3f);
    const Vec2 w = view.WindowToWorld(view.WorldToWindow({-3.1f, 4.2f}));
    EXPECT_NEAR(w.x, -3.1f, 1e-4f);
    EXPECT_NEAR(w.y, 4.2f, 1e-4f);
}

TEST(RenderViewTest, CameraComponentFitsTheCurrentScreen) {
    Camera* cam = nullptr;
    auto app = test::MakeApp([&](Scene& s) { cam = &s.CreateObject("Main Camera").AddComponent<Camera>(); });
    Input::State().screenWidth = 1080;
    Input::State().screenHeight = 2340;
    cam->FitToScreen();
    // A 1080 × 2340 phone turns the design size 6.67 into about 8.13.
    EXPECT_NEAR(cam->OrthographicSize(), 8.13f, 0.01f);
    // The fit holds for the window's later shapes too (a resize), and fitting again does not
    // grow it twice; the view the frame is drawn through has the same size.
    Input::State().screenWidth = 440;
    Input::State().screenHeight = 1030;
    cam->FitToScreen();
    EXPECT_NEAR(cam->OrthographicSize(), 6.67f * (1030.0f / 440.0f) / (1334.0f / 750.0f), 1e-3f);
    EXPECT_NEAR(cam->View(ScreenMapping::ForWindow(1080, 2340)).orthographicSize, 8.13f, 0.01f);
    // A wider window is pillar-boxed, so the fit leaves the size alone.
    Input::State().screenWidth = 1600;
    Input::State().screenHeight = 900;
    cam->SetOrthographicSize(6.67f);
    cam->FitToScreen();
    EXPECT_NEAR(cam->OrthographicSize(), 6.67f, 1e-3f);

    EXPECT_EQ(Camera::Main(), cam);
    cam->GetGameObject().GetTransform().SetPosition({0.5f, 0.25f, -10.0f});
    const RenderView v = Camera::MainView(ScreenMapping::ForWindow(750, 1334));
    EXPECT_EQ(v.cameraPosition, (Vec2{0.5f, 0.25f}));
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::MainView(ScreenMapping::ForWindow(750, 1334)).cameraPosition, (Vec2{}));
}

} // namespace
