// A window wider than a phone (a tablet, a desktop window): its side bars show the theme's
// sky and ground instead of plain bars, and a panel's dim covers them as it covers the field.

#include <cstdlib>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/SceneContract.h"
#include "game/player/GameSceneFixture.h"
#include "game/ui/screens/MainUpperUIController.h"
#include "support/PlayerHand.h"

namespace {

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

Rgb Pixel(const engine::Image& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4u];
    return {p[0], p[1], p[2]};
}

bool IsPlainBar(Rgb c) {
    const Rgb bar{static_cast<int>(engine::BACKDROP_COLOR.r * 255.0f + 0.5f), static_cast<int>(engine::BACKDROP_COLOR.g * 255.0f + 0.5f),
                  static_cast<int>(engine::BACKDROP_COLOR.b * 255.0f + 0.5f)};
    return std::abs(c.r - bar.r) <= 4 && std::abs(c.g - bar.g) <= 4 && std::abs(c.b - bar.b) <= 4;
}

class WideWindowTest : public test::GameSceneTest {};

TEST_F(WideWindowTest, SideBarsShowTheThemeAndADimCoversThem) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Start();
    // 768 × 1024: the phone's picture is 576 pixels wide in the middle, 96-pixel bars beside it.
    constexpr int W = 768, H = 1024;
    app->Render().SetOffscreenSize(W, H);
    engine::Input::State().screenWidth = W;
    engine::Input::State().screenHeight = H;
    Run(30);
    const engine::Image open = app->Render().Capture();
    ASSERT_TRUE(open.Valid());
    ASSERT_EQ(open.width, W);
    // Sky high up and ground low down, in both bars.
    const int columns[] = {4, 90, W - 90, W - 5}, rows[] = {200, 980};
    for (int y : rows)
        for (int x : columns) EXPECT_FALSE(IsPlainBar(Pixel(open, x, y))) << "pixel " << x << ", " << y << " is a plain bar";

    test::PlayerHand hand(*app);
    ASSERT_TRUE(hand.Tap(std::string(game::contract::MAIN_UPPER_PANEL_PATH) + "/" + game::MainUpperUIController::CAR_PATH));
    Run(30);
    const engine::Image dimmed = app->Render().Capture();
    ASSERT_TRUE(dimmed.Valid());
    for (int x : columns) {
        const Rgb before = Pixel(open, x, 980), after = Pixel(dimmed, x, 980);
        EXPECT_LT(after.Sum(), before.Sum() * 3 / 4) << "the collection's dim covers pixel " << x << ", 980";
    }
}

} // namespace
