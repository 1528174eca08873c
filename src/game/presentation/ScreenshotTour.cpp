#include "game/presentation/ScreenshotTour.h"

#include <system_error>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "game/SceneContract.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/progress/GamePoorManager.h"

namespace game {

using namespace engine;

namespace {

// A player some way into the game: coins to spend, a few cars and themes, level 12.
void SeedMidGamePlayer() {
    PlayerPrefs::SetInt("PlayerCoinNumber", 12840);
    PlayerPrefs::SetInt("lvIndex", 11);
    PlayerPrefs::SetInt("TotalLevelNumber", 12);
    PlayerPrefs::SetInt("CarCost", 800);
    for (int car : {0, 1, 3, 5}) PlayerPrefs::SetInt("Car" + std::to_string(car), 1);
    for (int theme : {0, 1, 2, 3, 4}) PlayerPrefs::SetInt("Them" + std::to_string(theme), 1);
    PlayerPrefs::SetInt("CarIndex", 5);
    PlayerPrefs::SetInt("BackThemsIndex", 4);
    PlayerPrefs::SetInt("UnLocakedThemIndex", 5);
}

void LoadMain() {
    SeedMidGamePlayer();
    SceneManager::LoadScene(contract::SCENE_MAIN);
}

std::string UiPath(const char* name) { return std::string(contract::UI_ROOT_NAME) + "/" + name; }

// The collections hide themselves at start: they are found among the inactive objects.
// Each opens on the seeded player's chosen car or theme, as if swiped there.
void ShowCars() {
    GameObject* panel = SceneManager::GetActiveScene().FindByPath(UiPath(contract::CAR_POOL_PANEL_NAME).c_str(), false);
    if (!panel) return;
    auto* cars = panel->GetComponent<CarPoolPanelContro>();
    cars->ShowPanel();
    cars->currentIndex = 5; // the view glides there while the stop settles
    cars->FlushBtnStateShow();
}
void ShowThemes() {
    GameObject* panel = SceneManager::GetActiveScene().FindByPath(UiPath(contract::THEME_POOL_PANEL_NAME).c_str(), false);
    if (!panel) return;
    auto* themes = panel->GetComponent<BackThemsPoolContro>();
    themes->ShowPanel();
    themes->currentIndex = 4;
    themes->FlushBtnStateShow();
}

bool Hidden(const char* path) { return SceneManager::GetActiveScene().FindByPath(path, false) != nullptr; }

} // namespace

std::vector<TourStop> GameTourStops() {
    const auto never = [] { return false; };
    const std::string carPool = UiPath(contract::CAR_POOL_PANEL_NAME);
    const std::string themePool = UiPath(contract::THEME_POOL_PANEL_NAME);
    const std::string unlock = UiPath(contract::UNLOCK_THEME_PANEL_NAME);
    return {
        {.name = "title", .built = [] { return true; }, .enter = [] { SceneManager::LoadScene(contract::SCENE_TITLE); }, .frames = 60},
        {.name = "main_menu", .built = never, .enter = {}},
        {.name = "battle", .built = never, .enter = {}},
        {.name = "revival_panel", .built = never, .enter = {}},
        {.name = "lose_panel", .built = never, .enter = {}},
        {.name = "win_panel", .built = never, .enter = {}},
        {.name = "upgrade_panel", .built = never, .enter = {}},
        {.name = "offline_reward_panel", .built = never, .enter = {}},
        {.name = "pause_screen", .built = never, .enter = {}},
        {.name = "language_dialog_chinese", .built = never, .enter = {}},
        {.name = "boss_selection", .built = never, .enter = {}},
        {.name = "boss_battle", .built = never, .enter = {}},
        {.name = "car_collection", .built = [carPool] { return Hidden(carPool.c_str()); },
         .enter = ShowCars},
        {.name = "theme_collection", .built = [themePool] { return Hidden(themePool.c_str()); },
         .enter = ShowThemes},
        // Not a store screen, but one a reviewer wants to see.
        {.name = "theme_unlock", .built = [unlock] { return Hidden(unlock.c_str()); },
         .enter = [unlock] {
             if (GameObject* panel = SceneManager::GetActiveScene().FindByPath(unlock, false))
                 if (auto* c = panel->GetComponent<UnLockBackThemPanel>()) c->ShowPanel(5);
         }},
    };
}

Routine ScreenshotTour::Walk() {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (TourStop& stop : stops) {
        // Every screen but the title starts from a fresh game scene, loaded before the
        // check so the check can look for the screen's objects.
        if (stop.name != "title") {
            LoadMain();
            co_await NextFrame{};
            co_await NextFrame{};
        }
        if (!stop.built || !stop.built()) {
            Log::Info("shots: ", stop.name, " is not built yet, skipped");
            continue;
        }
        if (stop.enter) stop.enter();
        for (int i = 0; i < stop.frames; ++i) co_await NextFrame{};
        co_await EndOfFrame{};
        App* app = App::Current();
        if (app && app->Render().SaveScreenshot(folder / (stop.name + ".png"))) {
            ++written;
            Log::Info("shots: ", stop.name, ".png");
        }
    }
    Log::Info("shots: ", written, " pictures in ", folder.string());
    if (quitWhenDone) Application::Quit();
}

ScreenshotTour& StartScreenshotTour(const std::filesystem::path& folder, std::vector<TourStop> stops) {
    GameObject& o = Engine::Current().ActiveScene().CreateObject("ScreenshotTour");
    DontDestroyOnLoad(o);
    auto& tour = o.AddComponent<ScreenshotTour>();
    tour.folder = folder;
    tour.stops = std::move(stops);
    return tour;
}

} // namespace game
