#pragma once
// A walk through the game's screens that writes one PNG per screen, for store listings and
// for review: run headless with the simulated host and a fixed seed, each screen named
// after itself ("title.png", "car_collection.png"). A screen that is not in the game yet
// is skipped with a log line saying so; the app quits when the walk is done.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// One screen of the walk.
struct TourStop {
    std::string name{};               ///< the picture's name, without ".png"
    std::function<void()> seed{};     ///< changes the saved player before the game scene loads
    std::function<bool()> built{};    ///< false: the screen is not in the game yet (skipped)
    std::function<void()> enter{};    ///< brings the screen up
    int frames = 45;                  ///< frames to let it settle before the picture
    std::function<void(int)> hold{};  ///< called on each of those frames (a finger that plays)
    std::function<void()> leave{};    ///< after the picture (puts back what `enter` changed)
    int width = 0, height = 0;        ///< this stop's own phone shape in pixels (0: the walk's)
    bool throughWindow = false;       ///< drawn as a desktop window draws it (SDL's software renderer on a window)
    bool inGameScene = true;          ///< false: the stop loads its own scene (title, splash)
};

/// How the walk looks: the language of its texts and the size of its pictures.
struct TourLook {
    std::string language{};           ///< a language name of the game (empty: English)
    int width = 0, height = 0;        ///< picture size in pixels (0: the design size, 750 × 1334)
};

/// Reads "WxH" (for example "1080x2340"); false for anything else.
bool ParseTourSize(const std::string& text, int& width, int& height);

/// Runs the walk from a surviving object; see StartScreenshotTour.
class ScreenshotTour : public engine::Cloneable<ScreenshotTour, engine::Behaviour> {
public:
    std::filesystem::path folder;     ///< where the pictures go
    std::vector<TourStop> stops;      ///< in order
    int written = 0;                  ///< pictures written so far
    bool quitWhenDone = true;         ///< asks the app to quit after the last stop
    TourLook look;                    ///< language and picture size

    void Start() override { StartCoroutine(Walk()); }

private:
    engine::Routine Walk();
};

/// The game's walk: title, main menu, battle, revival, lose, win, upgrade, offline reward,
/// pause, language dialog (in Chinese), boss selection, boss battle, car collection, theme
/// collection, and the theme unlock announcement; then the splash, the pause screen and
/// the car collection through a window's renderer, and the battle and the pause screen on
/// a tall phone (1080 × 2340) and a wide tablet (768 × 1024).
std::vector<TourStop> GameTourStops();

/// Puts a tour of `stops` into the running engine (it survives the scene loads it makes).
ScreenshotTour& StartScreenshotTour(const std::filesystem::path& folder, std::vector<TourStop> stops, TourLook look = {});

} // namespace game
