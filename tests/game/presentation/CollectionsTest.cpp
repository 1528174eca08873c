// The car and theme collections as the player meets them in the game scene: buying and
// choosing cars, choosing and unlocking themes, what the skins put on the battle, and bad
// saved indices.

#include <string>

#include "engine/anim/PartAnimator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/battle/BattleManager.h"
#include "game/player/Bullet.h"
#include "game/player/BulletsPool.h"
#include "game/player/PlayerController.h"
#include "game/presentation/BackThemItem.h"
#include "game/presentation/CollectionSnap.h"
#include "game/presentation/DebugSkin.h"
#include "game/player/PlayerController.h"
#include "game/presentation/CollectionFixture.h"
#include "game/progress/SavedKeys.h"
#include "support/TempFolder.h"

namespace saved = game::saved;

using namespace engine;
using game::ELevelType;
using test::CollectionTest;
using test::RunFrames;
using test::TempFolder;

namespace {
// Asks for the button's own active flag, not whether its panel is open; an unset reference counts
// as not shown.
bool Shown(const Ref<UIButton>& b) { return b && b->GetGameObject().IsActiveSelf(); }

// Swipes the car view so that it rests at local x and lets go.
void ReleaseAt(game::CarPoolPanelContro& cars, float x) {
    // Moves the view directly and calls the drag handler, so no input or frame is needed. Car n
    // rests at x = -300 * n, which makes -2100 car 7.
    Transform& view = cars.carScorollView->GetTransform();
    view.SetLocalPosition({x, view.LocalPosition().y, 0.0f});
    cars.OnDragFinished();
}
} // namespace

TEST_F(CollectionTest, ANewPlayerSeesCarZeroOwnedAndTheFirstPriceOnCarOne) {
    Start();
    auto& cars = Cars();
    EXPECT_FALSE(cars.IsShown());
    EXPECT_FALSE(cars.carScorollView->GetGameObject().IsActiveInHierarchy());
    // Opened as the main menu opens it: the panel at its path, called while closed.
    GameObject* panel = GameObject::Find((std::string(game::contract::UI_ROOT_NAME) + "/" + game::contract::CAR_POOL_PANEL_NAME).c_str());
    ASSERT_NE(panel, nullptr);
    panel->GetComponent<game::CarPoolPanelContro>()->ShowPanel();
    EXPECT_TRUE(cars.IsShown());
    EXPECT_TRUE(cars.carScorollView->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(cars.carNumberLabel->Text(), "1/13");
    // Car 0 is the one on the field: no OK to choose it again, but the sign that it is in use.
    EXPECT_FALSE(Shown(cars.okBtn));
    EXPECT_TRUE(cars.inUseSign->IsActiveSelf());
    EXPECT_FALSE(Shown(cars.buyBtn));
    ASSERT_EQ(cars.animations.size(), 13u);
    // An owned car's preview plays "set_nor", one still to be bought "set_shadow"; a purchase
    // switches the one to the other.
    EXPECT_EQ(cars.animations[0]->AnimationName(), "set_nor");
    EXPECT_EQ(cars.animations[1]->AnimationName(), "set_shadow");

    // -290 is 10 away from car 1's cell at -300 and 290 from car 0's, so car 1 is picked. Index,
    // buttons and price are checked before a frame runs: they must change within the release
    // itself.
    ReleaseAt(cars, -290.0f);
    EXPECT_EQ(cars.currentIndex, 1);
    EXPECT_FALSE(Shown(cars.okBtn));
    EXPECT_FALSE(cars.inUseSign->IsActiveSelf());
    EXPECT_TRUE(Shown(cars.buyBtn));
    EXPECT_EQ(cars.costLabel->Text(), "100");
    // Let go, and the view settles on the car's cell.
    RunFrames(*app, 45);
    // The release left the view at -290; the last 10 units are covered over the frames just run.
    EXPECT_NEAR(cars.carScorollView->GetTransform().LocalPosition().x, -300.0f, 0.5f);
}

TEST_F(CollectionTest, BuyingACarTakesItsPriceOnlyWhenTheCoinsAreThere) {
    // The first price is 100. 250 coins leave 150, exactly 100 still buys and leaves 0, and 99
    // buys nothing and keeps the price. `events` doubles as the flag for a purchase made: 1 when
    // the car was bought, 0 when it was refused.
    struct Case { int coins; int coinsAfter; int costAfter; const char* counter; const char* preview; size_t events; };
    const Case cases[] = {{250, 150, 200, "2/13", "set_nor", 1}, {100, 0, 200, "2/13", "set_nor", 1},
                          {99, 99, 100, "1/13", "set_shadow", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // The host outlives each case's app, so a purchase recorded by the case before would
        // otherwise be counted again.
        host->events.clear();
        Start([&] { PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, c.coins); });
        auto& cars = Cars();
        cars.ShowPanel();
        ReleaseAt(cars, -300.0f);
        cars.BuyBtnClick();
        EXPECT_EQ(Manager().PlayerCoinNumber(), c.coinsAfter);
        EXPECT_EQ(Manager().CarCost(), c.costAfter);
        EXPECT_EQ(cars.carNumberLabel->Text(), c.counter);
        EXPECT_EQ(cars.animations[1]->AnimationName(), c.preview);
        EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR.Name(1), 0), c.events == 1 ? 1 : 0);
        // This list is one behind the car index: entry 0 belongs to car 1, which was bought, and
        // entry 1 to car 2, which must stay quiet.
        ASSERT_EQ(cars.particleControllers.size(), 12u); // cars 1 to 12
        EXPECT_EQ(cars.particleControllers[0]->IsPlaying(), c.events == 1);
        EXPECT_FALSE(cars.particleControllers[1]->IsPlaying());
        // Stops the test on a wrong count, so that events[0] below is read only when it exists.
        ASSERT_EQ(host->events.size(), c.events);
        if (c.events) {
            EXPECT_EQ(host->events[0], "buy_car 1|2");
        }
        // A bought car is not driven until it is chosen.
        EXPECT_EQ(CarBody(), "car_00_body");
        EXPECT_EQ(Shown(cars.okBtn), c.events == 1);
    }
}

TEST_F(CollectionTest, ChoosingACarPutsItOnTheFieldAndKeepsTheChoice) {
    TempFolder data;
    // Car 7 is seeded as owned, so it can be chosen without buying it; the data folder carries the
    // choice to the second Start.
    Start([] { PlayerPrefs::SetInt(saved::CAR.Name(7), 1); }, game::contract::SCENE_MAIN, data.Path());
    auto& cars = Cars();
    cars.ShowPanel();
    ReleaseAt(cars, -2100.0f);
    ASSERT_EQ(cars.currentIndex, 7);
    cars.OKBtnClick();
    // The swap gets a frame before the field is checked; the count of one tagged object then shows
    // that the old car is gone.
    app->RunFrame();
    EXPECT_EQ(CarBody(), "car_07_body");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(game::contract::TAG_PLAYER).size(), 1u);
    // The battle drives the new car, which rolls on its own wheels and stands where the old one stood.
    GameObject* car = GameObject::FindWithTag(game::contract::TAG_PLAYER);
    auto* controller = car->GetComponent<game::PlayerController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Skins().battleManager->playerController.Get(), controller);
    EXPECT_FLOAT_EQ(controller->carWheelRadius, 0.27f); // the snow plough
    EXPECT_EQ(car->Parent()->Name(), "CarLift");
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_INDEX.name, -1), 7);
    EXPECT_FALSE(cars.IsShown());

    // The next start makes the chosen car.
    Start({}, game::contract::SCENE_MAIN, data.Path());
    // The second Start seeds nothing, so car 7 can only come from the index saved in the shared
    // folder.
    EXPECT_EQ(CarBody(), "car_07_body");
}

TEST(CollectionSnapTest, AReleaseSettlesOnTheNearestCellAndATieOnTheEarlierOne) {
    // Thirteen cells run from 0 down to -3600 in steps of 300. -1100 is 100 from cell 4 and 200
    // from cell 3, so 4 wins; -1050 lies midway and goes to 3. Positions beyond either end, 250
    // and -9000, give the first and last cell.
    const std::vector<float> cells = game::CollectionCells(0.0f, 300.0f, 13);
    struct Case { float x; int cell; };
    for (const Case c : {Case{-1100.0f, 4}, Case{-1050.0f, 3}, Case{-1000.0f, 3}, Case{250.0f, 0}, Case{-9000.0f, 12}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(game::NearestCollectionCell(cells, c.x), c.cell);
    }
}

// The slot is the number in the stone sprite's name: theme 3 gives slot 1, seen as "stone_skin_01"
// once that theme dresses the battle. An index of -1 still gets an answer, slot 2.
TEST(BattleSkinManagerTest, EachThemeUsesItsStoneSkinSlot) {
    struct Case { int theme, slot; };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 1}, Case{3, 1}, Case{4, 0}, Case{5, 1}, Case{6, 0}, Case{7, 2},
                         Case{10, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(game::BattleSkinManager::StoneSkinSlotForTheme(c.theme), c.slot);
    }
}

namespace {
// The game manager's bullet and stone templates (small .. huge), which the skins dress.
struct Templates {
    Ref<GameObject> bullet;
    std::array<Ref<GameObject>, 4> stones;
    // Call it again after each Start, since a restart builds a new manager with its own templates.
    // It returns void because gtest's ASSERT macros require that of the function they stand in.
    void Take(game::EffectPools& m) {
        bullet = m._bulletPrefab;
        stones = {m._stoneSmallPrefab, m._stoneCenterPrefab, m._stoneLargePrefab, m._stoneHugePrefab};
        ASSERT_TRUE(bullet);
        for (const auto& st : stones) ASSERT_TRUE(st);
    }
    std::string Stone(size_t size) const {
        return std::string(SpriteName(stones[size]->GetComponent<SpriteRenderer>()->Sprite()));
    }
};
} // namespace

TEST_F(CollectionTest, AnUnlockedThemeDressesTheBattleAtOnceAndStaysUnlockedAfterARestart) {
    TempFolder data;
    Start([] { PlayerPrefs::SetInt(saved::UN_LOCAKED_THEM_INDEX.name, 3); }, game::contract::SCENE_MAIN, data.Path());
    Templates templates;
    templates.Take(Manager());
    EXPECT_EQ(Background(), "theme_back_00");

    // Level 15 won: the battle unlocks the next theme, 3, through the announcement.
    Manager().currentLevelIndex = 15;
    ASSERT_TRUE(Skins().battleManager->CheckUnLockThemMap());
    // The announcement's picture is numbered one above the theme: theme 3 shows "st_bg_04" here
    // but "theme_back_03" on the field.
    EXPECT_EQ(Unlock().backThemSprite->SpriteName(), "st_bg_04");
    EXPECT_EQ(Background(), "theme_back_00"); // not before the press
    app->RunFrame();
    Unlock().QuitClick();
    EXPECT_EQ(Skins().battleManager->GameState(), game::EGameState::GameGuideEnd); // the battle goes on
    EXPECT_EQ(Background(), "theme_back_03");
    ASSERT_TRUE(Skins().floorRender);
    EXPECT_EQ(SpriteName(Skins().floorRender->Sprite()), "theme_floor_03");
    EXPECT_EQ(SpriteOf(*templates.bullet), "theme_bullet_03");
    // An empty pool would let the loop below pass without checking a single bullet.
    ASSERT_FALSE(game::BulletsPool::bulletsPoolInstance->PooledObjects().empty());
    for (game::Bullet* b : game::BulletsPool::bulletsPoolInstance->PooledObjects())
        EXPECT_EQ(SpriteOf(b->GetGameObject()), "theme_bullet_03"); // the bullets made already
    for (size_t size = 0; size < 4; ++size) EXPECT_EQ(templates.Stone(size), "stone_skin_01");
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BACK_THEMS_INDEX.name, -1), 3);

    // The collection learns of it only from the saved state.
    auto& themes = Themes();
    themes.ShowPanel();
    EXPECT_TRUE(themes.backThemItems[3]->IsLocked());
    EXPECT_EQ(themes.themNumberLabel->Text(), "1/11");
    app->RunFrame();

    Start({}, game::contract::SCENE_MAIN, data.Path());
    EXPECT_EQ(Background(), "theme_back_03");
    auto& again = Themes();
    again.ShowPanel();
    EXPECT_FALSE(again.backThemItems[3]->IsLocked());
    EXPECT_TRUE(again.backThemItems[4]->IsLocked());
    EXPECT_EQ(again.themNumberLabel->Text(), "2/11");
    Transform& view = again.carScorollView->GetTransform();
    // Themes lie 400 apart, so -1190 settles on theme 3 at -1200, -10 on theme 0 and -1610 on
    // theme 4 at -1600. The three releases cover the three states: in use shows the sign, open but
    // unused shows OK, locked shows neither.
    view.SetLocalPosition({-1190.0f, view.LocalPosition().y, 0.0f});
    again.OnDragFinished();
    EXPECT_FALSE(Shown(again.okBtn)); // theme 3 is the one in use
    EXPECT_TRUE(again.inUseSign->IsActiveSelf());
    view.SetLocalPosition({-10.0f, view.LocalPosition().y, 0.0f});
    again.OnDragFinished();
    EXPECT_TRUE(Shown(again.okBtn));
    EXPECT_FALSE(again.inUseSign->IsActiveSelf());
    view.SetLocalPosition({-1610.0f, view.LocalPosition().y, 0.0f});
    again.OnDragFinished();
    EXPECT_FALSE(Shown(again.okBtn)); // theme 4 is locked
    EXPECT_FALSE(again.inUseSign->IsActiveSelf());
}

TEST_F(CollectionTest, HiddenStoneLevelsDrawTheirSkinAtRandomOrFromTheSavedChoice) {
    struct Case { const char* scene; int saved; const char* skin; };
    // In this scene the saved number is taken as it is, even 19, which the random draw elsewhere
    // does not reach.
    for (const Case c : {Case{game::contract::SCENE_MAIN03_AI, 7, "stone_skin_07"}, Case{game::contract::SCENE_MAIN03_AI, 19, "stone_skin_19"}}) {
        SCOPED_TRACE(c.skin);
        Start([&] { PlayerPrefs::SetInt(saved::BOSS_SELECT_INDEX.name, c.saved); }, c.scene);
        Templates templates;
        templates.Take(Manager());
        // Remembered to show that a Normal level leaves the stones as they were; only the Brask
        // call after it changes them.
        const std::string before = templates.Stone(0);
        Skins().ChangeStoneSkin(ELevelType::Normal);
        EXPECT_EQ(templates.Stone(0), before);
        Skins().ChangeStoneSkin(ELevelType::Brask);
        for (size_t size = 0; size < 4; ++size) EXPECT_EQ(templates.Stone(size), c.skin);
    }

    // Elsewhere a draw from slots 3 to 18; an explicit slot is clamped to 3..19.
    Start();
    Templates templates;
    templates.Take(Manager());
    for (int i = 0; i < 40; ++i) {
        Skins().ChangeStoneSkin(ELevelType::Brask);
        // "stone_skin_" is 11 characters long, so "stone_skin_07" leaves "07", read as 7.
        const int slot = std::stoi(templates.Stone(3).substr(11));
        EXPECT_GE(slot, 3);
        EXPECT_LE(slot, 18);
    }
    struct Clamp { int index; const char* skin; };
    // 1 is raised to 3, 25 is lowered to 19 and 12 passes unchanged.
    for (const Clamp c : {Clamp{1, "stone_skin_03"}, Clamp{25, "stone_skin_19"}, Clamp{12, "stone_skin_12"}}) {
        Skins().ChangeStoneSkin(ELevelType::Brask, c.index);
        EXPECT_EQ(templates.Stone(2), c.skin);
    }
    // BossAndBrask must not dress the stones, even with an explicit slot. The last of these calls
    // proves it: slot 5 was set just before, and asking for 12 leaves it at 5.
    Skins().ChangeStoneSkin(ELevelType::BossAndBrask, 12);
    Skins().ChangeStoneSkin(ELevelType::Brask, 5);
    Skins().ChangeStoneSkin(ELevelType::BossAndBrask, 12);
    EXPECT_EQ(templates.Stone(2), "stone_skin_05");
}

TEST_F(CollectionTest, ASavedCarOrThemeOutOfRangeFallsBackToTheFirstWithOneLogLine) {
    int warnings = 0;
    // Set before Start because the saved indices are read while the scene starts. The listener
    // refers to the local counter, so it is removed before the test ends.
    Log::SetListener([&](ELogLevel level, std::string_view line) {
        warnings += level == ELogLevel::Warning && (line.find("car index 13") != std::string_view::npos ||
                                                   line.find("theme index 40") != std::string_view::npos);
    });
    Start([] {
        // The thirteen cars are numbered 0 to 12, so 13 is the first index past the end; 40 lies
        // well past the eleven themes.
        PlayerPrefs::SetInt(saved::CAR_INDEX.name, 13);
        PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, 40);
    });
    Log::SetListener({});
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(CarBody(), "car_00_body");
    EXPECT_EQ(Background(), "theme_back_00");
    // The collections say so too: the first car and theme are the ones in use.
    Cars().ShowPanel();
    Themes().ShowPanel();
    EXPECT_TRUE(Cars().inUseSign->IsActiveSelf());
    EXPECT_TRUE(Themes().inUseSign->IsActiveSelf());
}

TEST_F(CollectionTest, TheDebugKeysStepSkinsWithinTheirRangesAndSaveOnlyCarAndStoneChoices) {
    // The seeds sit at or just below the upper ends: theme 9 is the last one the keys reach, car
    // 11 is one short of 12 and stone 18 one short of 19. Two presses therefore test both the step
    // and the stop.
    Start([] {
        PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, 9);
        PlayerPrefs::SetInt(saved::CAR_INDEX.name, 11);
        PlayerPrefs::SetInt(saved::BOSS_SELECT_INDEX.name, 18);
    });
    GameObject& aid = SceneManager::GetActiveScene().CreateObject("DebugSkin");
    auto& debug = aid.AddComponent<game::DebugSkin>();
    // Set before the first frame, after which the aid is expected to hold the saved theme index,
    // 9.
    debug.bs = &Skins();
    app->RunFrame();
    EXPECT_EQ(debug.backIndex, 9);

    using game::EDebugSkinKey;
    debug.HandleKey(EDebugSkinKey::Down); // 9 is the last theme it steps to
    EXPECT_EQ(debug.backIndex, 9);
    debug.HandleKey(EDebugSkinKey::Up);
    EXPECT_EQ(Background(), "theme_back_08");
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BACK_THEMS_INDEX.name, -1), 9); // looked at, not saved

    // The first press goes from 11 to 12 and the second stays there. Car 12 was not seeded as
    // owned, yet it is put on the field and saved as the choice.
    debug.HandleKey(EDebugSkinKey::Right);
    debug.HandleKey(EDebugSkinKey::Right);
    app->RunFrame();
    EXPECT_EQ(debug.carIndex, 12);
    EXPECT_EQ(CarBody(), "car_12_body");
    EXPECT_EQ(PlayerPrefs::GetInt(saved::CAR_INDEX.name, -1), 12);

    debug.HandleKey(EDebugSkinKey::D);
    debug.HandleKey(EDebugSkinKey::D);
    EXPECT_EQ(debug.bossIconIndex, 19);
    EXPECT_EQ(PlayerPrefs::GetInt(saved::BOSS_SELECT_INDEX.name, -1), 19);
    // Placed straight on the lower end, so that a single step down has to be refused.
    debug.bossIconIndex = 3;
    debug.HandleKey(EDebugSkinKey::A);
    EXPECT_EQ(debug.bossIconIndex, 3);
}
