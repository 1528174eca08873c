// Every state the screenshot tour can open puts its screen on screen. With
// SPLITSTONE_SHOT_DIR set the states are also kept as PNGs, at a small and a tall phone
// size and in a second script, for a look by eye.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Localization.h"
#include "game/progress/SavedKeys.h"
#include "game/ui/screens/LanguageSettingPanel.h"
#include "game/ui/screens/ScreensTour.h"
#include "ScreensFixture.h"

namespace saved = game::saved;

namespace {

using namespace game::contract;

class ScreensTourTest : public test::ScreensTest {
protected:
    // The screen of each state, come to rest where the player sees it.
    bool OnScreen(const std::string& s) {
        if (s == "menu") return SlidIn(MAIN_UPPER_PANEL_PATH, false);
        if (s == "header") return SlidIn(BATTLE_UPPER_PANEL_PATH);
        if (s == "run") return SlidIn(RUN_PANEL_PATH);
        if (s == "revival") return SlidIn(DIE_PANEL_PATH) && Shown(std::string(DIE_PANEL_PATH) + "/Again-RewardNoMulti");
        if (s == "revival-boost") return SlidIn(DIE_PANEL_PATH) && Shown(std::string(DIE_PANEL_PATH) + "/Again-Reward");
        if (s == "lose") return SlidIn(LOSE_PANEL_PATH) && Shown(std::string(LOSE_PANEL_PATH) + "/Button-GainCoin");
        if (s == "win") return SlidIn(WIN_PANEL_PATH);
        if (s == "offline") return SlidIn(OFFLINE_PANEL_PATH);
        if (s == "pause") return Shown(PAUSE_PANEL_PATH);
        if (s == "language") return Find<game::LanguageSettingPanel>(LANGUAGE_PANEL_PATH)->IsShown();
        return false;
    }

    void Keep(const std::string& name) {
        const char* dir = std::getenv("SPLITSTONE_SHOT_DIR");
        if (!dir || !*dir) return;
        for (const auto& [w, h] : {std::pair{450, 800}, {1080, 2340}}) {
            app->Render().SetOffscreenSize(w, h);
            app->RunFrame(); // the screens kept to an edge follow the new size
            app->Render().SaveScreenshot(std::filesystem::path(dir) / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        }
    }
};

TEST_F(ScreensTourTest, EveryStateShowsItsScreen) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const char* language = std::getenv("SPLITSTONE_SHOT_LANGUAGE"); // e.g. Japanese, for a look at another script
    for (const char* state : game::screens::TOUR_STATES) {
        Start(SCENE_MAIN, [language] {
            engine::PlayerPrefs::SetString(saved::LANGUAGE.name, language && *language ? language : "English");
            engine::PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 2480);
        });
        Frames(30); // the simulated readiness of the ads does not matter: this host is ready
        ASSERT_TRUE(game::screens::OpenTourState(state)) << state;
        Frames(25);
        const std::string s = state;
        EXPECT_TRUE(OnScreen(s)) << s;
        Keep(s);
    }
    EXPECT_FALSE(game::screens::OpenTourState("nowhere"));
}

} // namespace
