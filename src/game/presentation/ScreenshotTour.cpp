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
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/Input.h"
#include "engine/ui/Localization.h"
#include "game/SceneContract.h"
#include "game/ui/screens/ScreensTour.h"
#include "game/ui/upgrade/UpgradeTour.h"
#include "game/battle/BattleManager.h"
#include "game/boss/BossSelectPanel.h"
#include "game/boss/BossTour.h"
#include "game/presentation/BackThemsPoolContro.h"
#include "game/presentation/CarPoolPanelContro.h"
#include "game/presentation/UnLockBackThemPanel.h"
#include "game/battle/AutopilotMenuPlay.h"
#include "game/battle/PlayerAIController.h"
#include "game/player/PlayerController.h"
#include "game/progress/SavedKeys.h"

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

// A player some way into the game, on level 12: coins saved up, a few cars and themes, and
// the upgrades eleven won levels pay for (each price is the one its number of buys leads to).
void SeedMidGamePlayer() {
    PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, 12840);
    PlayerPrefs::SetInt(saved::BEST_SCORE.name, 1480);
    PlayerPrefs::SetInt(saved::LV_INDEX.name, 11);
    PlayerPrefs::SetInt(saved::TOTAL_LEVEL_NUMBER.name, 12);
    PlayerPrefs::SetInt(saved::CAR_COST.name, 800);
    for (int car : {0, 1, 3, 5}) PlayerPrefs::SetInt(saved::CAR.Name(car), 1);
    for (int theme : {0, 1, 2, 3, 4}) PlayerPrefs::SetInt(saved::THEM.Name(theme), 1);
    PlayerPrefs::SetInt(saved::CAR_INDEX.name, 5);
    PlayerPrefs::SetInt(saved::BACK_THEMS_INDEX.name, 4);
    PlayerPrefs::SetInt(saved::UN_LOCAKED_THEM_INDEX.name, 5);
    PlayerPrefs::SetInt(saved::BULLET_NUMBER_PER_SECOND.name, 9);   // six buys
    PlayerPrefs::SetInt(saved::SPEED_UP_COSER.name, 7);
    PlayerPrefs::SetFloat(saved::BULLET_DAMAGE.name, 1.7f);       // seven buys
    PlayerPrefs::SetInt(saved::DAMAGE_UP_COSER.name, 15);
    PlayerPrefs::SetFloat(saved::ON_LINE_COIN_GAIN_DE_GREEN.name, 1.3f); // three buys
    PlayerPrefs::SetInt(saved::ON_LINE_UP_COSER.name, 7);
    PlayerPrefs::SetFloat(saved::OFF_LINE_COIN_GAIN_DE_GREEN.name, 1.2f); // two buys
    PlayerPrefs::SetInt(saved::OFF_LINE_UP_COSER.name, 5);
}

// A new player who has just won level 1 (the upgrade tutorial comes now) or, with `level`
// 1, one who has just started: the first car and theme, the coins one level brings.
void SeedNewPlayer(int level) {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt(saved::LV_INDEX.name, level);
    PlayerPrefs::SetInt(saved::TOTAL_LEVEL_NUMBER.name, level - 1);
    PlayerPrefs::SetInt(saved::PLAYER_COIN_NUMBER.name, level > 1 ? 46 : 10);
    PlayerPrefs::SetInt(saved::BEST_SCORE.name, level > 1 ? 210 : 0);
    PlayerPrefs::SetInt(saved::CAR.Name(0), 1);
    PlayerPrefs::SetInt(saved::THEM.Name(0), 1);
}

// The tour's language is the player's saved choice, so every fresh game scene takes it up
// as a returning player's would. Each stop starts from the same player, whatever the stop
// before it changed.
void LoadMain(const TourStop& stop, const std::string& language) {
    // The clock is the app's, not the scene's: a stop that paused the game (the pause screen,
    // a revival offer) would leave the next scene frozen.
    Time::SetTimeScale(1.0f);
    PlayerPrefs::DeleteAll();
    SeedMidGamePlayer();
    if (stop.seed) stop.seed();
    PlayerPrefs::SetString(saved::LANGUAGE.name, language);
    SceneManager::LoadScene(contract::SCENE_MAIN);
}

std::string UiPath(const char* name) { return std::string(contract::UI_ROOT_NAME) + "/" + name; }

// The collections hide themselves at start: they are found among the inactive objects.
// The cars open on one owned but not in use, the themes on the one in use, as if swiped
// there: both states of the place under the strip are seen.
void ShowCars() {
    GameObject* panel = SceneManager::GetActiveScene().FindByPath(UiPath(contract::CAR_POOL_PANEL_NAME).c_str(), false);
    if (!panel) return;
    auto* cars = panel->GetComponent<CarPoolPanelContro>();
    cars->ShowPanel();
    cars->currentIndex = 3; // the view glides there while the stop settles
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
TourStop UpgradeStop(const char* name, std::string path, const char* state, std::function<void()> seed = {}) {
    const std::string which = state;
    return {.name = name, .seed = std::move(seed), .built = [path] { return Hidden(path); },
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

// A battle that should be seen going on, not lost: the autopilot plays it, starting the
// level from the menu and then firing and stepping aside from low stones as a player would.
// The stones pass through the car, so the picture shows the battle whatever the tuning makes
// of its first seconds (the battle's start switches the car's colliders back on, hence every
// frame).
void PlayWell(int frame) {
    GameObject* car = GameObject::FindWithTag(contract::TAG_PLAYER);
    if (!car) return;
    if (frame == 0) {
        if (!car->GetComponent<PlayerAIController>()) car->AddComponent<PlayerAIController>();
        AddAutopilotHands(*car);
    }
    if (auto* pc = car->GetComponent<PlayerController>()) pc->DisableCollision();
}

BattleManager* Battle() {
    GameObject* o = GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER);
    return o ? o->GetComponent<BattleManager>() : nullptr;
}

// A result screen as the player meets it: a few seconds of battle played by the autopilot,
// then the battle's own end (`end`), then time for the panel's late buttons to come up.
constexpr int PLAY_FRAMES = 150, AFTER_END_FRAMES = 110;
TourStop BattleEndStop(const char* name, const char* path, std::function<void(BattleManager&)> end) {
    const std::string at = path;
    return {.name = name, .built = [at] { return Hidden(at) && Battle() != nullptr; }, .enter = {},
            .frames = PLAY_FRAMES + AFTER_END_FRAMES, .hold = [end](int frame) {
                if (frame < PLAY_FRAMES) PlayWell(frame);
                if (frame != PLAY_FRAMES) return;
                // The hands leave the car, so the panel is seen as the player leaves it.
                if (GameObject* car = GameObject::FindWithTag(contract::TAG_PLAYER)) {
                    if (auto* menus = car->GetComponent<AutopilotMenuPlay>()) menus->SetEnabled(false);
                    if (auto* pilot = car->GetComponent<PlayerAIController>()) pilot->SetEnabled(false);
                }
                if (BattleManager* battle = Battle()) end(*battle);
            }};
}

// The selection's start button, then the autopilot on the field: stones wearing the chosen
// face, `frames` after the selection opened.
TourStop BossBattleStop(const char* name, int frames) {
    TourStop battle = BossStop(name, contract::BOSS_SELECT_PANEL_PATH, "boss-selection");
    battle.frames = frames;
    battle.hold = [](int frame) {
        constexpr int START = 30;
        if (frame == START)
            if (GameObject* panel = SceneManager::GetActiveScene().FindByPath(contract::BOSS_SELECT_PANEL_PATH, false))
                if (auto* select = panel->GetComponent<BossSelectPanel>()) select->StartBossGame();
        if (frame >= START) PlayWell(frame - START);
    };
    return battle;
}

constexpr bool Window = true;
TourStop Through(bool window, TourStop stop) {
    stop.throughWindow = window;
    return stop;
}
TourStop Shaped(int width, int height, TourStop stop) {
    stop.width = width;
    stop.height = height;
    return stop;
}

// The phone shape the layout sees and the pictures are made at.
void UseShape(int width, int height) {
    if (width <= 0 || height <= 0) return;
    Input::State().screenWidth = width;
    Input::State().screenHeight = height;
    if (App* app = App::Current()) app->Render().SetOffscreenSize(width, height);
}

} // namespace

std::vector<TourStop> GameTourStops() {
    return {
        {.name = "title", .built = [] { return true; }, .enter = [] { SceneManager::LoadScene(contract::SCENE_TITLE); }, .frames = 60,
         .inGameScene = false},
        ScreenStop("main_menu", contract::MAIN_UPPER_PANEL_PATH, "menu"),
        {.name = "battle", .built = [] { return GameObject::FindWithTag(contract::TAG_BATTLE_CONTROLLER) != nullptr; },
         .enter = {}, .frames = 200, .hold = PlayWell},
        // The car hit: the offer of a revival. The lose panel comes when it is declined; its
        // figures stand for a longer run than the tour plays.
        BattleEndStop("revival_panel", contract::DIE_PANEL_PATH, [](BattleManager& battle) { battle.Lose(); }),
        BattleEndStop("lose_panel", contract::LOSE_PANEL_PATH, [](BattleManager& battle) {
            battle.ShowOverPage();
            screens::OpenTourState("lose");
        }),
        ScreenStop("win_panel", contract::WIN_PANEL_PATH, "win"),
        UpgradeStop("upgrade_panel", contract::BATTLE_UPGRADE_PANEL_PATH, "upgrade"),
        UpgradeStop("guide_card", UiPath(contract::GUIDE_MANAGER_NAME), "guide-card", [] { SeedNewPlayer(1); }),
        UpgradeStop("upgrade_tutorial", contract::UPGRADE_GUIDE_PATH, "guide-upgrade", [] { SeedNewPlayer(2); }),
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
        // The warning as it meets the player, at the start of the boss level, and the
        // battle a moment later.
        BossBattleStop("boss_warning", 60),
        BossBattleStop("boss_battle", 140),
        {.name = "car_collection", .built = [] { return Hidden(UiPath(contract::CAR_POOL_PANEL_NAME)); }, .enter = ShowCars},
        {.name = "theme_collection", .built = [] { return Hidden(UiPath(contract::THEME_POOL_PANEL_NAME)); }, .enter = ShowThemes},
        // Not a store screen, but one a reviewer wants to see.
        // It comes with the tap that leaves a won level, over the win panel once its
        // fireworks are over.
        {.name = "theme_unlock", .built = [] { return Hidden(UiPath(contract::UNLOCK_THEME_PANEL_NAME)); },
         .enter = [] { screens::OpenTourState("win"); }, .frames = 120, .hold = [](int frame) {
             if (frame != 95) return;
             if (GameObject* panel = SceneManager::GetActiveScene().FindByPath(UiPath(contract::UNLOCK_THEME_PANEL_NAME), false))
                 if (auto* c = panel->GetComponent<UnLockBackThemPanel>()) c->ShowPanel(5);
         }},
        // A desktop window draws through its own renderer, whose full-screen copies (a
        // splash background, a panel's dim) the offscreen pictures above do not take; at
        // the window's first size of 450 × 800, where art is drawn at 0.6 of its size.
        Shaped(450, 800, {.name = "window_splash", .built = [] { return true; },
                          .enter = [] { SceneManager::LoadScene(contract::SCENE_SPLASH); }, .frames = 20,
                          .throughWindow = true, .inGameScene = false}),
        Shaped(450, 800, Through(Window, ScreenStop("window_pause_screen", contract::PAUSE_PANEL_PATH, "pause"))),
        Shaped(450, 800, Through(Window, {.name = "window_car_collection",
                                          .built = [] { return Hidden(UiPath(contract::CAR_POOL_PANEL_NAME)); }, .enter = ShowCars})),
        // Other phone shapes: a tall phone shows more sky and ground, a wide tablet the
        // theme in its side bars, and the dims cover both.
        Shaped(1080, 2340, {.name = "tall_battle", .built = [] { return Battle() != nullptr; }, .frames = 200, .hold = PlayWell}),
        Shaped(1080, 2340, ScreenStop("tall_pause_screen", contract::PAUSE_PANEL_PATH, "pause")),
        Shaped(768, 1024, {.name = "wide_battle", .built = [] { return Battle() != nullptr; }, .frames = 200, .hold = PlayWell}),
        Shaped(768, 1024, ScreenStop("wide_pause_screen", contract::PAUSE_PANEL_PATH, "pause")),
        Shaped(768, 1024, Through(Window, {.name = "wide_window_car_collection",
                                           .built = [] { return Hidden(UiPath(contract::CAR_POOL_PANEL_NAME)); }, .enter = ShowCars})),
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
    const int walkWidth = look.width > 0 && look.height > 0 ? look.width : Input::State().screenWidth;
    const int walkHeight = look.width > 0 && look.height > 0 ? look.height : Input::State().screenHeight;
    UseShape(walkWidth, walkHeight);
    Localization::SetLanguage(language);
    for (TourStop& stop : stops) {
        // A stop of its own shape lays its scene out for it from the start.
        if (stop.width > 0 && stop.height > 0) UseShape(stop.width, stop.height);
        else UseShape(walkWidth, walkHeight);
        // Every screen but the title and the splash starts from a fresh game scene, loaded
        // before the check so the check can look for the screen's objects.
        if (stop.inGameScene) {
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
        const std::filesystem::path file = folder / (stop.name + ".png");
        const bool saved = app && (stop.throughWindow ? RenderSystem::SavePicture(app->Render().CaptureThroughWindow(), file)
                                                      : app->Render().SaveScreenshot(file));
        if (saved) {
            ++written;
            Say(file.string());
        } else if (app) {
            // The picture's writer has said why; a walk with a missing picture is not a success.
            app->ReportOutputFailed();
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
