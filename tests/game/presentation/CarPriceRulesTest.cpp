// Car prices and ownership as the store keeps them: each purchase through the buy button
// charges the current price once and doubles the next, and a later start reads back both
// the price and the cars owned.

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/PlayerHand.h"
#include "support/TempFolder.h"

namespace saved = game::saved;

namespace {

using engine::PlayerPrefs;
using test::CollectionTest;

std::string PathOf(const engine::GameObject& o) {
    std::string path = o.Name();
    for (const engine::GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Swipes the car view so that it rests on car `index` and lets go.
void RestOn(game::CarPoolPanelContro& cars, int index) {
    engine::Transform& view = cars.carScorollView->GetTransform();
    view.SetLocalPosition({-300.0f * static_cast<float>(index), view.LocalPosition().y, 0.0f});
    cars.OnDragFinished();
}

TEST_F(CollectionTest, EachCarCostsTwiceThePreviousAndTheStoreKeepsPriceAndOwnership) {
    test::TempFolder data;
    Start([] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 1000); }, game::contract::SCENE_MAIN, data.Path());
    auto& cars = Cars();
    cars.ShowPanel();
    test::PlayerHand hand(*app);
    const struct {
        int car;
        const char* price; // on the button before the purchase
        int coinsAfter, nextPrice;
        const char* counter;
    } buys[] = {{1, "100", 900, 200, "2/13"}, {2, "200", 700, 400, "3/13"}, {5, "400", 300, 800, "4/13"}};
    for (const auto& b : buys) {
        SCOPED_TRACE("car " + std::to_string(b.car));
        RestOn(cars, b.car);
        ASSERT_EQ(cars.currentIndex, b.car);
        EXPECT_EQ(cars.costLabel->Text(), b.price);
        ASSERT_TRUE(hand.Tap(PathOf(cars.buyBtn->GetGameObject())));
        EXPECT_EQ(Manager().PlayerCoinNumber(), b.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::PLAYER_COIN_NUMBER.name, -1), b.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_COST.name, -1), b.nextPrice);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(b.car), 0), 1);
        EXPECT_EQ(cars.carNumberLabel->Text(), b.counter);
        EXPECT_FALSE(cars.buyBtn->GetGameObject().IsActiveSelf()) << "an owned car is not for sale";
    }
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(3), 0), 0) << "a car passed over stays unowned";
    EXPECT_EQ(host->events.back(), "buy_car 5|4");

    Start({}, game::contract::SCENE_MAIN, data.Path());
    auto& again = Cars();
    again.ShowPanel();
    EXPECT_EQ(again.carNumberLabel->Text(), "4/13");
    RestOn(again, 3);
    EXPECT_EQ(again.costLabel->Text(), "800");
    RestOn(again, 2);
    EXPECT_TRUE(again.okBtn->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(again.buyBtn->GetGameObject().IsActiveSelf());
}

} // namespace
