// Every operation the game calls by name has someone to take it in the scene it is called
// in: a component, somewhere in the built scene (switched off or not), whose map has it;
// and everything the battle tells the screens has a screen that hears it.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/scenes/BuildList.h"

using namespace engine;

namespace {

void CollectReceivers(const GameObject& o, std::string_view name, std::set<std::string>& takers) {
    for (const auto& c : o.Components())
        if (c->Messages().Find(name)) takers.insert(o.Name());
    for (int i = 0; i < o.ChildCount(); ++i) CollectReceivers(o.Child(i), name, takers);
}

// The objects in the scene and among the survivors of loads (the sound player) that take `name`.
std::set<std::string> Receivers(std::string_view name) {
    std::set<std::string> takers;
    Engine& e = Engine::Current();
    for (Scene* scene : {&e.ActiveScene(), &e.PersistentScene()})
        for (const auto& root : scene->Roots()) CollectReceivers(*root, name, takers);
    return takers;
}

// The game's scene `sceneName`, headless and in memory, after its first frame.
std::unique_ptr<App> OpenScene(const char* sceneName) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scene = sceneName;
    def.scenes = game::BuildList();
    auto app = std::make_unique<App>(std::move(def));
    if (app->Ok()) app->RunFrame();
    return app;
}

template <size_t N>
void ExpectReceivers(const char* sceneName, const std::array<const char*, N>& names) {
    const auto app = OpenScene(sceneName);
    ASSERT_TRUE(app->Ok()) << app->ErrorText();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), sceneName);
    for (const char* name : names) EXPECT_FALSE(Receivers(name).empty()) << sceneName << ": nothing takes '" << name << "'";
}

} // namespace

TEST(MessageReceiversTest, EveryNameTheGameSceneCallsHasAReceiverInEachVariant) {
    for (const char* scene : {game::contract::SCENE_MAIN, game::contract::SCENE_MAIN02, game::contract::SCENE_MAIN03_AI}) {
        SCOPED_TRACE(scene);
        ExpectReceivers(scene, game::msg::GAME_SCENE_MESSAGES);
    }
}

TEST(MessageReceiversTest, TheSplashHasItsSceneSwitch) {
    ExpectReceivers(game::contract::SCENE_SPLASH, game::msg::SPLASH_SCENE_MESSAGES);
}

// The battle tells the screens through typed events; a screen its builder forgot to wire
// would stay still while the battle moves on, so each event has a subscriber in each variant.
TEST(MessageReceiversTest, EveryScreenEventOfTheBattleHasASubscriberInEachVariant) {
#define SCREEN_EVENT(name) {#name, [](const game::BattleScreenEvents& e) { return e.name.Count(); }}
    const struct {
        const char* name;
        int (*count)(const game::BattleScreenEvents&);
    } events[] = {
        SCREEN_EVENT(runPanelIn),     SCREEN_EVENT(runPanelOut),    SCREEN_EVENT(menuHeaderIn),
        SCREEN_EVENT(menuHeaderOut),  SCREEN_EVENT(menuHeaderHiddenIn), SCREEN_EVENT(levelIndex),
        SCREEN_EVENT(expProgress),    SCREEN_EVENT(scoreChanged),   SCREEN_EVENT(headerShown),
        SCREEN_EVENT(headerHidden),   SCREEN_EVENT(levelWon),       SCREEN_EVENT(winPanelHidden),
        SCREEN_EVENT(revivalOffered), SCREEN_EVENT(losePanelShown), SCREEN_EVENT(levelLost),
        SCREEN_EVENT(upgradePanelIn), SCREEN_EVENT(upgradePanelOut), SCREEN_EVENT(guideCardShown),
        SCREEN_EVENT(guideCardHidden), SCREEN_EVENT(upgradeGuide),  SCREEN_EVENT(bossWarning),
        SCREEN_EVENT(themeUnlocked),  SCREEN_EVENT(backSkin),
    };
#undef SCREEN_EVENT
    for (const char* sceneName : {game::contract::SCENE_MAIN, game::contract::SCENE_MAIN02, game::contract::SCENE_MAIN03_AI}) {
        SCOPED_TRACE(sceneName);
        const auto app = OpenScene(sceneName);
        ASSERT_TRUE(app->Ok()) << app->ErrorText();
        GameObject* battle = GameObject::FindWithTag(game::contract::TAG_BATTLE_CONTROLLER);
        ASSERT_NE(battle, nullptr);
        const auto* flow = battle->GetComponent<game::BattleManager>();
        ASSERT_NE(flow, nullptr);
        for (const auto& e : events) EXPECT_GT(e.count(flow->screenEvents), 0) << "nothing hears " << e.name;
    }
}
