// Keys and game controllers drive the car as a finger would: a held direction moves it
// and fires, letting go (or unplugging the controller) lifts the finger, and the car never
// leaves the field.

#include "engine/os/DeviceControls.h"
#include "game/player/GameSceneFixture.h"

namespace {

using test::GameSceneTest;

class DeviceFingerTest : public GameSceneTest {
protected:
    void TearDown() override {
        engine::DeviceControls::SetOverride(std::nullopt);
        GameSceneTest::TearDown();
    }
    static void Hold(engine::ControlState s) { engine::DeviceControls::SetOverride(s); }
};

TEST_F(DeviceFingerTest, AHeldKeyDrivesAndFiresAndLettingGoLiftsTheFinger) {
    Start();
    Run(5);
    Hold({.keyRight = true});
    Run(2);
    EXPECT_NE(Battle().GameState(), game::EGameState::GameStart) << "a key press starts the level like a drag";
    Run(60);
    EXPECT_GT(Car().GetTransform().Position().x, 2.0f);
    EXPECT_LE(Car().GetTransform().Position().x, 3.75f);
    EXPECT_GT(Bullets().bulletsFired, 0);
    EXPECT_TRUE(Car().isDraging());

    Hold({});
    Run(1);
    EXPECT_FALSE(Car().isDraging());
    EXPECT_TRUE(Car().isClickUp());
}

TEST_F(DeviceFingerTest, AStickMovesTheCarAndAnUnpluggedControllerLeavesItWhereItIs) {
    Start();
    Run(5);
    Hold({.padConnected = true, .padX = -1.0f});
    Run(40);
    const float x = Car().GetTransform().Position().x;
    EXPECT_LT(x, -1.0f);
    Hold({.padConnected = false, .padX = -1.0f}); // unplugged mid-drive: its last reading is stale
    Run(30);
    EXPECT_FALSE(Car().isDraging());
    EXPECT_NEAR(Car().GetTransform().Position().x, x, 0.5f) << "the car glides to the last finger place and stays";
    EXPECT_GE(Car().GetTransform().Position().x, -3.75f);

    Hold({.padConnected = true, .padFire = true});
    Run(2);
    EXPECT_TRUE(Car().isDraging()) << "a face button fires where the car stands";
}

} // namespace
