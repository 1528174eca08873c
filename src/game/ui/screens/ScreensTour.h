#pragma once
// Entry points for the screenshot tour: each opens one of these screens in the running
// game scene in a fixed state, as the player would see it. Give the screens about 25
// frames to slide in before the capture. The revival states show the offers only when the
// host has a revival advertisement loaded (`--host simulated`, after its 0.5 s load);
// with no host they show the "no video" state and close themselves after one second.
//
// Best score and level are the running player's (1250 and level 7 for a fresh one).
//
//   "menu"           main menu top: the best score, the settings group open
//   "header"         battle header: the level, 45 % of it, score 320
//   "run"            the "drag to play" prompt over the menu
//   "revival"        revival offer without the fire-rate boost
//   "revival-boost"  revival offer with the boost
//   "lose"           lose panel: score 480 of the best, 62 % cleared, bonus offer
//   "win"            win panel: the level, score 760
//   "offline"        welcome-back panel after three hours away, at the player's offline gain
//   "pause"          pause screen over the battle header
//   "language"       language dialog

#include <array>
#include <string_view>

namespace game::screens {

inline constexpr std::array<const char*, 10> TOUR_STATES{
    "menu", "header", "run", "revival", "revival-boost", "lose", "win", "offline", "pause", "language"};

/// Opens tour state `name`; false (with a log line) when the name is unknown or the scene
/// lacks the screen.
bool OpenTourState(std::string_view name);

} // namespace game::screens
