// Every fifth level is played with hidden stones in a skin of their own: a random one of the
// level skins, or in "main03_ai" the saved choice. Seen on the stones that come in once a
// finger has started the level; the level after it is back in the theme's skin.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/FingerPlay.h"
#include "game/presentation/ThemeArt.h"
#include "game/progress/SavedKeys.h"

namespace saved = game::saved;

namespace {

// The skin of the first stone that enters the field.
std::string FirstStoneSkin(engine::App& app) {
    std::string skin;
    test::Chase(app, 1500, [&] {
        for (const auto& ref : test::Battle().stoneManager->ALiveStones())
            if (const game::Stone* stone = ref.Get())
                if (const auto* r = stone->GetGameObject().GetComponent<engine::SpriteRenderer>())
                    skin = std::string(engine::SpriteName(r->Sprite()));
        return !skin.empty();
    });
    return skin;
}

TEST(LevelSkinTest, TheFifthLevelsStonesWearALevelSkinAndTheNextLevelsTheThemes) {
    struct Case { const char* scene; int level; int savedSkin; std::string first, last; };
    const Case cases[] = {
        {game::contract::SCENE_MAIN, 5, 7, game::StoneSkin(3), game::StoneSkin(18)},     // random
        {game::contract::SCENE_MAIN02, 10, 7, game::StoneSkin(3), game::StoneSkin(18)},
        {game::contract::SCENE_MAIN03_AI, 5, 7, game::StoneSkin(7), game::StoneSkin(7)}, // the saved choice
        {game::contract::SCENE_MAIN03_AI, 5, 19, game::StoneSkin(19), game::StoneSkin(19)},
        {game::contract::SCENE_MAIN, 6, 7, game::StoneSkin(1), game::StoneSkin(1)},      // theme 0's skin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
        auto app = test::StartGameScene(c.scene, [&] {
            engine::PlayerPrefs::SetInt(saved::LV_INDEX.name, c.level);
            engine::PlayerPrefs::SetInt(saved::BOSS_SELECT_INDEX.name, c.savedSkin);
        });
        app->RunFrame();
        const std::string skin = FirstStoneSkin(*app);
        EXPECT_GE(skin, c.first);
        EXPECT_LE(skin, c.last);
    }
}

} // namespace
