#pragma once
// Sprite names of the themes and the stone skins (assets/art/st_bg_0N.svg,
// theme_floor_NN.svg, theme_bullet_NN.svg, stone_skin_NN.svg).

#include <string>

namespace game {

/// Themes with art (the theme collection shows all of them).
inline constexpr int THEME_LOOK_COUNT = 11;
/// Stone skin slots: 0 to 2 for the themes, 3 to 19 for the hidden-stone levels.
inline constexpr int STONE_SKIN_COUNT = 20;

/// The backdrop of theme `index`, also its picture in the collection: "st_bg_0" + (index + 1).
std::string ThemePicture(int index);
/// The floor strip of theme `index`.
std::string ThemeFloor(int index);
/// The bullet of theme `index`.
std::string ThemeBullet(int index);
/// Stone skin `slot`.
std::string StoneSkin(int slot);

} // namespace game
