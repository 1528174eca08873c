// The game scene's three variants come from the one composer: same objects, own names.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "game/SceneContract.h"
#include "game/scenes/BuildList.h"

using namespace engine;

namespace {
// Builds the named scene in an app of its own, runs one frame and returns the root names in scene
// order. The names are copied out because the objects go when the local app is destroyed on
// return, which also means one app is gone before the next call starts another.
std::vector<std::string> RootNames(const std::string& scene) {
    AppDef def;
    def.headless = true;
    def.useDataFolder = false;
    def.scene = scene;
    def.scenes = game::BuildList();
    App app(std::move(def));
    EXPECT_TRUE(app.Ok()) << app.ErrorText();
    app.RunFrame();
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), scene);
    GameObject* ui = GameObject::Find(game::contract::UI_ROOT_NAME);
    EXPECT_TRUE(ui && ui->GetComponent<UIRoot>()) << scene;
    std::vector<std::string> names;
    for (const auto& root : SceneManager::GetActiveScene().Roots()) names.push_back(root->Name());
    return names;
}
} // namespace

TEST(MainSceneTest, TheThreeVariantsAreBuiltAlikeByTheComposer) {
    const std::vector<std::string> main = RootNames(game::contract::SCENE_MAIN);
    for (const char* name : {game::contract::GAME_MANAGER_NAME, game::contract::NATIVE_HELPER_NAME, game::contract::UI_ROOT_NAME})
        EXPECT_NE(std::find(main.begin(), main.end(), name), main.end()) << name;
    // Comparing whole vectors checks order and repeated names too, so a root added to just one
    // variant, or created in another order, fails here.
    EXPECT_EQ(RootNames(game::contract::SCENE_MAIN02), main);
    EXPECT_EQ(RootNames(game::contract::SCENE_MAIN03_AI), main);
}
