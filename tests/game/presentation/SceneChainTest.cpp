// The way into the game as a player meets it, headless: the splash gives way to the title
// after a second, a tap on the title opens "main", and the title's car and theme are the
// saved ones.

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneContract.h"
#include "game/presentation/AudioManager.h"
#include "game/progress/SavedKeys.h"
#include "game/scenes/BuildList.h"
#include "support/TestApp.h"
#include "support/UiTest.h"

namespace saved = game::saved;

using namespace engine;

namespace {
// No start scene is named, so the app opens the one at build index 0, which the first test expects
// to be the splash.
std::unique_ptr<App> GameApp() {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scenes = game::BuildList();
    return std::make_unique<App>(std::move(def));
}
} // namespace

TEST(SceneChainTest, SplashThenTitleThenATapOpensMain) {
    auto app = GameApp();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), game::contract::SCENE_SPLASH);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 0);
    test::RunFrames(*app, 40); // 0.89 s at 45 frames a second
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), game::contract::SCENE_SPLASH);
    // With the 40 frames before, this makes 48 frames or 1.07 s, so the change to the title has to
    // fall between 0.89 s and 1.07 s.
    test::RunFrames(*app, 8);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), game::contract::SCENE_TITLE);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);

    test::RunFrames(*app, 20);
    game::AudioManager* music = game::AudioManager::Instance.Get();
    ASSERT_NE(music, nullptr);
    // Press and release each get a frame of their own, so the title sees a finger go down and then
    // come up.
    test::Pointer(*app, EPointerPhase::Down, test::At(0, -200));
    app->RunFrame();
    test::Pointer(*app, EPointerPhase::Up, test::At(0, -200));
    app->RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), game::contract::SCENE_MAIN);
    EXPECT_EQ(game::AudioManager::Instance.Get(), music); // the title's music plays on
}

TEST(SceneChainTest, TheTitleWearsTheSavedCarAndThemeAndFallsBackFromBadOnes) {
    struct Case { int car, theme; const char* body; const char* sky; };
    // Car 12 and theme 10 are still taken as saved; car 13 and theme -1 are out of range and both
    // fall back to picture 00.
    const Case cases[] = {{5, 3, "car_05_body", "theme_back_03"}, {12, 10, "car_12_body", "theme_back_10"}, {13, -1, "car_00_body", "theme_back_00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        AppDef def;
        def.headless = true;
        def.useDataFolder = false;
        def.scene = game::contract::SCENE_TITLE;
        def.scenes = game::BuildList();
        // The title's own builder is copied out before its slot is overwritten, because the
        // replacement still has to call it. Slot 1 is the title, as the first test checks by its
        // build index.
        const auto build = def.scenes[1].build;
        def.scenes[1].build = [c, build](Scene& s) {
            // The saved values are written ahead of the real builder, so whatever it creates finds
            // them in the store.
            PlayerPrefs::SetInt(saved::CAR_INDEX.name, c.car);
            PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, c.theme);
            build(s);
        };
        App app(std::move(def));
        test::RunFrames(app, 3);
        GameObject* car = GameObject::FindWithTag(game::contract::TAG_PLAYER_NORMAL);
        ASSERT_NE(car, nullptr);
        // A missing child gives null here, so the check below fails the test instead of the lookup
        // crashing it.
        GameObject* body = car->GetTransform().Find("root/Body") ? &car->GetTransform().Find("root/Body")->GetGameObject() : nullptr;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(SpriteName(body->GetComponent<SpriteRenderer>()->Sprite()), c.body);
        EXPECT_EQ(SpriteName(GameObject::Find("Sky")->GetComponent<SpriteRenderer>()->Sprite()), c.sky);
        // Exactly one object may carry the tag: a second car left in the scene would make the
        // lookup by tag above ambiguous.
        EXPECT_EQ(GameObject::FindGameObjectsWithTag(game::contract::TAG_PLAYER_NORMAL).size(), 1u);
    }
}
