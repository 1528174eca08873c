#pragma once
// Entry points for the screenshot tour: each opens one boss screen in the running game
// scene in a fixed state. Give the screens about 25 frames before the capture (photos load
// on a later frame, the entrance slides in).
//
//   "boss-entrance"     the menu at level 6 with the boss entrance
//   "boss-first-visit"  the entrance with the first-visit hand over a dimmed menu
//   "boss-selection"    the gallery with three faces, the second chosen, one empty slot
//   "boss-delete"       the same gallery in delete mode
//   "boss-camera"       the camera panel
//   "boss-camera-fail"  the camera panel after a request that brought no photo
//   "boss-warning"      the boss warning band
//
// The gallery states need photos: when the data folder holds none, three sample faces
// (drawn here, not taken from anyone) are stored as image0.jpg to image2.jpg first. The
// level and the slot count are shown, not saved; the restored choice is saved as a
// player's would be, so run the tour on a data folder of its own.

#include <array>
#include <string_view>

namespace game::boss {

inline constexpr std::array<const char*, 7> TOUR_STATES{
    "boss-entrance", "boss-first-visit", "boss-selection", "boss-delete", "boss-camera", "boss-camera-fail", "boss-warning"};

/// Opens tour state `name`; false (with a log line) when the name is unknown or the scene
/// lacks the screen.
bool OpenTourState(std::string_view name);

} // namespace game::boss
