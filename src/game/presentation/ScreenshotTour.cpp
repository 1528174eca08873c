#include "game/presentation/ScreenshotTour.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/app/App.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Input.h"
#include "engine/ui/Localization.h"
#include "game/SceneContract.h"
#include "game/ui/screens/ScreensTour.h"
#include "game/ui/upgrade/UpgradeTour.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/BossTour.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/progress/GamePoorManager.h"

namespace game {

using namespace engine;

namespace {

// The tour is run from the command line: its lines go to the console as well as the log.
template <class... A> void Say(const A&... parts) {
    std::string line = "shots: ";
    ((line += parts), ...);
    Log::Info(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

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

// The tour's language is the player's saved choice, so every fresh game scene takes it up
// as a returning player's would.
void LoadMain(const TourStop& stop, const std::string& language) {
    SeedMidGamePlayer();
    PlayerPrefs::SetString("Language", language);
    if (stop.seed) stop.seed();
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

bool Hidden(const std::string& path) { return SceneManager::GetActiveScene().FindByPath(path, false) != nullptr; }

// A screen of the menus and results, opened in a fixed state through the entry point its
// subsystem gives the tour; in the tour once the screen is in the game scene.
TourStop ScreenStop(const char* name, const char* path, const char* state) {
    const std::string at = path, which = state;
    return {.name = name, .built = [at] { return Hidden(at); }, .enter = [which] { screens::OpenTourState(which); },
            .frames = 30};
}

// The upgrade panel and the tutorials, through the upgrade subsystem's entry point.
TourStop UpgradeStop(const char* name, std::string path, const char* state) {
    const std::string which = state;
    return {.name = name, .built = [path] { return Hidden(path); },
            .enter = [which] { upgrade::OpenTourState(which); }, .frames = 30};
}

// The boss screens, through the boss subsystem's entry point.
TourStop BossStop(const char* name, std::string path, const char* state) {
    const std::string which = state;
    return {.name = name, .built = [path] { return Hidden(path); },
            .enter = [which] { boss::OpenTourState(which); }, .frames = 30};
}

// A pointer event as the app delivers one: the input state first, then every service.
void Finger(EPointerPhase phase, Vec2 at) {
    InputState& in = Input::State();
    in.screen = in.design = at;
    in.held = phase != EPointerPhase::Up;
    const PointerEvent event{.phase = phase, .screen = at, .design = at};
    for (EngineSystem* s : std::vector<EngineSystem*>(Engine::Current().Systems())) s->OnPointer(event);
}

// A finger on the field that sweeps left and right: the menu's drag starts the level, the
// next drag the battle, and the held finger fires.
void PlayFinger(int frame) {
    const float x = 375.0f + 220.0f * std::sin(static_cast<float>(frame) * 0.04f);
    Finger(frame == 0 ? EPointerPhase::Down : EPointerPhase::Drag, {x, 1000.0f});
}

} // namespace

std::vector<TourStop> GameTourStops() {
    return {
        {.name = "title", .built = [] { return true; }, .enter = [] { SceneManager::LoadScene(contract::SCENE_TITLE); }, .frames = 60},
        ScreenStop("main_menu", contract::MAIN_UPPER_PANEL_PATH, "menu"),
        {.name = "battle", .built = [] { return GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER) != nullptr; },
         .enter = {}, .frames = 240, .hold = PlayFinger},
        ScreenStop("revival_panel", contract::DIE_PANEL_PATH, "revival"),
        ScreenStop("lose_panel", contract::LOSE_PANEL_PATH, "lose"),
        ScreenStop("win_panel", contract::WIN_PANEL_PATH, "win"),
        UpgradeStop("upgrade_panel", contract::BATTLE_UPGRADE_PANEL_PATH, "upgrade"),
        UpgradeStop("guide_card", UiPath(contract::GUIDE_MANAGER_NAME), "guide-card"),
        UpgradeStop("upgrade_tutorial", contract::UPGRADE_GUIDE_PATH, "guide-upgrade"),
        ScreenStop("offline_reward_panel", contract::OFFLINE_PANEL_PATH, "offline"),
        ScreenStop("pause_screen", contract::PAUSE_PANEL_PATH, "pause"),
        [] {
            TourStop chinese = ScreenStop("language_dialog_chinese", contract::LANGUAGE_PANEL_PATH, "language");
            chinese.enter = [] {
                Localization::SetLanguage("Chinese");
                screens::OpenTourState("language");
            };
            return chinese;
        }(),
        BossStop("boss_entrance", contract::BOSS_SHOW_PANEL_PATH, "boss-entrance"),
        BossStop("boss_selection", contract::BOSS_SELECT_PANEL_PATH, "boss-selection"),
        BossStop("boss_warning", contract::BOSS_SHOW_PANEL_PATH, "boss-warning"),
        [] {
            // The selection's start button, then a finger on the field: stones wearing the
            // chosen face.
            TourStop battle = BossStop("boss_battle", contract::BOSS_SELECT_PANEL_PATH, "boss-selection");
            battle.frames = 150;
            battle.hold = [](int frame) {
                if (frame == 30)
                    if (GameObject* panel = SceneManager::GetActiveScene().FindByPath(contract::BOSS_SELECT_PANEL_PATH, false))
                        if (auto* select = panel->GetComponent<BossSelectPanel>()) select->StartBossGame();
                if (frame >= 30) PlayFinger(frame - 30);
            };
            return battle;
        }(),
        {.name = "car_collection", .built = [] { return Hidden(UiPath(contract::CAR_POOL_PANEL_NAME)); }, .enter = ShowCars},
        {.name = "theme_collection", .built = [] { return Hidden(UiPath(contract::THEME_POOL_PANEL_NAME)); }, .enter = ShowThemes},
        // Not a store screen, but one a reviewer wants to see.
        {.name = "theme_unlock", .built = [] { return Hidden(UiPath(contract::UNLOCK_THEME_PANEL_NAME)); }, .enter = [] {
             if (GameObject* panel = SceneManager::GetActiveScene().FindByPath(UiPath(contract::UNLOCK_THEME_PANEL_NAME), false))
                 if (auto* c = panel->GetComponent<UnLockBackThemPanel>()) c->ShowPanel(5);
         },
         .frames = 20},
    };
}

bool ParseTourSize(const std::string& text, int& width, int& height) {
    // Bounded so a typing slip cannot ask for a picture of gigabytes.
    constexpr int MAX_SIDE = 8192, MIN_SIDE = 16;
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto number = [](std::string_view digits, int& out) {
        if (digits.empty() || digits.size() > 5) return false;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < MIN_SIDE || value > MAX_SIDE) return false;
        out = value;
        return true;
    };
    int w = 0, h = 0;
    const std::string_view all(text);
    if (!number(all.substr(0, x), w) || !number(all.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

Routine ScreenshotTour::Walk() {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string language = look.language.empty() ? std::string("English") : look.language;
    // The picture size stands for the phone's screen: the layout sees it as the screen and
    // the capture is made at it.
    if (look.width > 0 && look.height > 0) {
        Input::State().screenWidth = look.width;
        Input::State().screenHeight = look.height;
        if (App* app = App::Current()) app->Render().SetOffscreenSize(look.width, look.height);
    }
    Localization::SetLanguage(language);
    for (TourStop& stop : stops) {
        // Every screen but the title starts from a fresh game scene, loaded before the
        // check so the check can look for the screen's objects.
        if (stop.name != "title") {
            LoadMain(stop, language);
            co_await NextFrame{};
            co_await NextFrame{};
        }
        if (!stop.built || !stop.built()) {
            Say(stop.name, " is not built yet, skipped");
            continue;
        }
        if (stop.enter) stop.enter();
        for (int i = 0; i < stop.frames; ++i) {
            if (stop.hold) stop.hold(i);
            co_await NextFrame{};
        }
        if (stop.hold) Finger(EPointerPhase::Up, Input::DesignPosition());
        co_await EndOfFrame{};
        App* app = App::Current();
        if (app && app->Render().SaveScreenshot(folder / (stop.name + ".png"))) {
            ++written;
            Say((folder / (stop.name + ".png")).string());
        }
        if (stop.leave) stop.leave();
        Localization::SetLanguage(language);
    }
    Say(std::to_string(written), " pictures in ", folder.string());
    if (quitWhenDone) Application::Quit();
}

ScreenshotTour& StartScreenshotTour(const std::filesystem::path& folder, std::vector<TourStop> stops, TourLook look) {
    GameObject& o = Engine::Current().ActiveScene().CreateObject("ScreenshotTour");
    DontDestroyOnLoad(o);
    auto& tour = o.AddComponent<ScreenshotTour>();
    tour.folder = folder;
    tour.stops = std::move(stops);
    tour.look = std::move(look);
    return tour;
}

} // namespace game
