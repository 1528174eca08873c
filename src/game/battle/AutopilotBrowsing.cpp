#include "game/battle/AutopilotBrowsing.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/SceneContract.h"
#include "game/battle/BattleManager.h"
#include "game/player/AutopilotFinger.h"
#include "game/progress/PlayerEconomy.h"

namespace game {
namespace {

// A collection as the player meets it: the menu's button that opens it and the panel's own
// widgets (their paths are the screens' contract).
struct Shelf {
    const char* what;
    const char* menuButton; ///< under the main menu
    const char* panel;
    const char* frame;      ///< holds the strip and its arrows
    bool sells;
};
constexpr Shelf SHELVES[] = {
    {"car", "Button-Car", contract::CAR_POOL_PANEL_PATH, "Sprite-CarBg", true},
    {"theme", "Button-BackThems", contract::THEMES_POOL_PANEL_PATH, "Sprite-ThemsBg", false},
};
constexpr int CLOSE_TRIES = 3;

// The states that wait for the player while the main menu, with its collection buttons, is
// up: the start, and after a win the interstitial step and the next level's drag.
bool MenuWaits(const BattleManager& bm) {
    const EGameState s = bm.GameState();
    return !bm.isLosed && (s == EGameState::GameStart || s == EGameState::PlayInsti || s == EGameState::ReGame);
}

// The level has begun (or the car was hit): whatever a visit was doing is over.
bool LevelUnderWay(const BattleManager& bm) {
    const EGameState s = bm.GameState();
    return bm.isLosed || s == EGameState::GameGuideStart || s == EGameState::GamePre || s == EGameState::GameBattle ||
           s == EGameState::GamePause;
}

engine::GameObject* Find(const std::string& path) {
    return engine::SceneManager::GetActiveScene().FindByPath(path, false);
}
std::optional<engine::Vec2> Pressable(const std::string& path) {
    if (engine::GameObject* o = Find(path)) return AutopilotFinger::PressableAt(*o);
    return std::nullopt;
}
bool Shown(const std::string& path) {
    const engine::GameObject* o = Find(path);
    return o && o->IsActiveInHierarchy();
}
std::string In(const Shelf& s, const std::string& child) { return std::string(s.panel) + "/" + child; }
std::string ArrowOf(const Shelf& s, const char* side) { return In(s, std::string(s.frame) + "/Arrows/Button-Arrow" + side); }
// Open while its close button shows (a closed collection hides all its widgets).
bool IsOpen(const Shelf& s) { return Shown(In(s, "Button-Quit")); }

} // namespace

bool AutopilotBrowsing::Due(const BattleManager& bm, PlayerEconomy& manager) const {
    if (!MenuWaits(bm)) return false;
    // The level about to be played (a win has counted on already).
    const int level = manager.CurrentLevelIndex();
    return level >= VISIT_EVERY && level % VISIT_EVERY == 0 && level != visitedLevel_ && manager.CurreltLvDieNumber() == 0;
}

bool AutopilotBrowsing::Update(const BattleManager& bm, AutopilotFinger& finger) {
    PlayerEconomy* manager = PlayerEconomy::Live();
    if (!manager) return false;
    if (!Visiting()) {
        if (!Due(bm, *manager)) return false;
        Begin(manager->CurrentLevelIndex());
    } else if (LevelUnderWay(bm)) {
        engine::Log::Info("autopilot: the level went on; the visit to the collections ends");
        shelf_ = SHELF_COUNT;
        return false;
    }
    if (finger.Idle()) Step(finger);
    return true;
}

void AutopilotBrowsing::Begin(int level) {
    visitedLevel_ = level;
    shelf_ = -1;
    NextShelf();
}

void AutopilotBrowsing::Go(EStep step) {
    step_ = step;
    frames_ = 0;
}

void AutopilotBrowsing::NextShelf() {
    ++shelf_;
    Go(EStep::Open);
    lookBacks_ = 0;
    closeTries_ = 0;
    bought_ = false;
    if (shelf_ == SHELF_COUNT) engine::Log::Info("autopilot: done with the collections");
}

void AutopilotBrowsing::GiveUp(const char* what) {
    engine::Log::Warning("autopilot: ", what, " of the ", SHELVES[shelf_].what, " collection was not reachable in ",
                         PATIENCE_FRAMES, " frames; it gives up there");
}

void AutopilotBrowsing::Step(AutopilotFinger& finger) {
    const Shelf& s = SHELVES[shelf_];
    if (++frames_ < LOOK_FRAMES) return;
    const bool patient = frames_ < PATIENCE_FRAMES;
    switch (step_) {
    case EStep::Open:
        if (auto at = Pressable(std::string(contract::MAIN_UPPER_PANEL_PATH) + "/" + s.menuButton)) {
            // Said at the first tap: the hands of a car chosen in the collection begin a visit
            // of their own before they take over this one.
            if (shelf_ == 0) engine::Log::Info("autopilot: looks through the collections before level ", visitedLevel_);
            engine::Log::Info("autopilot: opens the ", s.what, " collection");
            finger.Tap(*at);
            Go(EStep::Swipe);
        } else if (!patient) {
            GiveUp("the menu's button");
            NextShelf();
        }
        return;
    case EStep::Swipe: {
        engine::GameObject* view = Find(In(s, std::string(s.frame) + "/Scroll View"));
        if (auto at = view ? AutopilotFinger::SwipeableAt(*view) : std::nullopt) {
            // On toward the far end while there is more that way, else back.
            const float dx = Shown(ArrowOf(s, "Right")) ? -SWIPE_LENGTH : SWIPE_LENGTH;
            engine::Log::Info("autopilot: swipes the ", s.what, " strip");
            finger.Swipe(*at, {at->x + dx, at->y}, SWIPE_FRAMES);
            Go(EStep::Arrow);
        } else if (!patient) {
            GiveUp("the strip");
            Go(EStep::Close);
        }
        return;
    }
    case EStep::Arrow: {
        auto at = Pressable(ArrowOf(s, "Right"));
        if (!at) at = Pressable(ArrowOf(s, "Left"));
        if (at) {
            engine::Log::Info("autopilot: taps an arrow of the ", s.what, " strip");
            finger.Tap(*at);
            Go(EStep::Choose);
        } else if (!patient) {
            GiveUp("an arrow");
            Go(EStep::Close);
        }
        return;
    }
    case EStep::Choose: {
        PlayerEconomy* manager = PlayerEconomy::Live();
        if (s.sells && !bought_ && manager && manager->CouldPay(manager->CarCost()))
            if (auto at = Pressable(In(s, "Button-Buy"))) {
                engine::Log::Info("autopilot: buys the ", s.what, " for ", manager->CarCost(), " of its ",
                                  manager->PlayerCoinNumber(), " coins");
                bought_ = true;
                finger.Tap(*at);
                Go(EStep::Choose);
                return;
            }
        if (auto at = Pressable(In(s, "Button-Ok"))) {
            engine::Log::Info("autopilot: chooses the ", s.what, " with Use");
            finger.Tap(*at);
            Go(EStep::Closing);
            return;
        }
        // Nothing to buy or use here: a few cars or themes back, toward the first ones, which
        // the player has.
        if (lookBacks_ < LOOK_BACK_STEPS)
            if (auto at = Pressable(ArrowOf(s, "Left"))) {
                ++lookBacks_;
                engine::Log::Info("autopilot: looks one ", s.what, " back");
                finger.Tap(*at);
                Go(EStep::Choose);
                return;
            }
        Go(EStep::Close);
        return;
    }
    case EStep::Close:
        if (!IsOpen(s)) {
            NextShelf();
        } else if (auto at = Pressable(In(s, "Button-Quit"))) {
            engine::Log::Info("autopilot: closes the ", s.what, " collection");
            ++closeTries_;
            finger.Tap(*at);
            Go(EStep::Closing);
        } else if (!patient) {
            GiveUp("the close button");
            shelf_ = SHELF_COUNT;
        }
        return;
    case EStep::Closing:
        if (!IsOpen(s)) {
            NextShelf();
        } else if (!patient) {
            if (closeTries_ < CLOSE_TRIES) {
                Go(EStep::Close);
            } else {
                GiveUp("closing");
                shelf_ = SHELF_COUNT;
            }
        }
        return;
    }
}

} // namespace game
