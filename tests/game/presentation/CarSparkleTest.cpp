// The car's upgrade sparkle as the player sees it: an upgrade bought in the menu lights the
// sparkle of the car on the field, and still does after the player chose another car, whose
// body replaces the old one (the car's events outlive its body).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/SceneContract.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/PlayerHand.h"

namespace saved = game::saved;

using test::CollectionTest;
using test::PlayerHand;

namespace {

const std::string CARS = std::string(game::contract::CAR_POOL_PANEL_PATH) + "/";
const std::string MENU = std::string(game::contract::MAIN_UPPER_PANEL_PATH) + "/";
const std::string SPEED_PAY = std::string(game::contract::BATTLE_UPGRADE_PANEL_PATH) + "/" +
                              game::contract::UPGRADE_SPEED_CONTAINER + "/" + game::contract::UPGRADE_PAY_BUTTON;

engine::GameObject* Car() { return engine::GameObject::FindWithTag(game::contract::TAG_PLAYER); }

bool SparkleShown(engine::GameObject* car) {
    engine::Transform* sparkle = car ? car->GetTransform().Find("UpgradeParticle") : nullptr;
    return sparkle && sparkle->GetGameObject().IsActiveInHierarchy();
}

} // namespace

TEST_F(CollectionTest, AnUpgradeBoughtInTheMenuLightsTheSparkleOfWhicheverCarIsDriven) {
    Start([] {
        engine::PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 5000);
        engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, 3); // past the tutorial levels
    });
    PlayerHand hand(*app);
    hand.Wait(10);
    engine::GameObject* first = Car();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(SparkleShown(first)) << "the sparkle waits for an upgrade";
    ASSERT_TRUE(hand.Tap(SPEED_PAY));
    EXPECT_TRUE(SparkleShown(first));

    ASSERT_TRUE(hand.Tap(MENU + "Button-Car"));
    hand.Wait(5);
    ASSERT_TRUE(hand.Tap(CARS + "Sprite-CarBg/Arrows/Button-ArrowRight"));
    hand.Wait(60);
    ASSERT_TRUE(hand.Tap(CARS + "Button-Buy"));
    ASSERT_TRUE(hand.Tap(CARS + "Button-Ok"));
    hand.Wait(90); // the first car's sparkle has long gone out with the old body
    engine::GameObject* second = Car();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first) << "choosing a car puts a new body on the field";
    EXPECT_EQ(CarBody(), "car_01_body");
    EXPECT_FALSE(SparkleShown(second));

    ASSERT_TRUE(hand.Tap(SPEED_PAY));
    EXPECT_TRUE(SparkleShown(second)) << "the new car's sparkle answers the purchase";
}
