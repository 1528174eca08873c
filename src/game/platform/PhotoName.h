#pragma once
// The names of the player's photos in the data folder: "image" + a number + ".jpg". Names
// that come from the host or the gallery are checked against this before a photo is
// written, loaded or deleted, so that no name can reach the save file or the log.

#include <string_view>

namespace game {

/// True for "image0.jpg", "image1.jpg", ...: the number in plain decimal (no sign, no
/// leading zero, at most nine digits), the rest exactly as written.
bool IsPhotoName(std::string_view name);

} // namespace game
