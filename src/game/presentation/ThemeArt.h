#pragma once
// Sprite names of the themes and the stone skins (assets/art/st_bg_0N.svg,
// theme_floor_NN.svg, theme_bullet_NN.svg, stone_skin_NN.svg).

#include <string>

#include "engine/core/Math.h"

namespace game {

/// Themes with art (the theme collection shows all of them).
inline constexpr int THEME_LOOK_COUNT = 11;
/// Stone skin slots: 0 to 2 for the themes, 3 to 19 for the hidden-stone levels.
inline constexpr int STONE_SKIN_COUNT = 20;

/// World size of a backdrop: a little taller than the art's 8 × 16, so the tallest phones
/// (1080 × 2340 shows 16.3 units of height) see no edge.
inline constexpr engine::Vec2 BACKDROP_SIZE{8.0f, 17.0f};

/// The battle backdrop of theme `index` (also the title's sky).
std::string ThemeBackdrop(int index);
/// The picture of theme `index` in the collection and the unlock announcement, its backdrop
/// and floor in small: "st_bg_0" + (index + 1).
std::string ThemePicture(int index);
/// The floor strip of theme `index`.
std::string ThemeFloor(int index);
/// The bullet of theme `index`.
std::string ThemeBullet(int index);
/// Stone skin `slot`.
std::string StoneSkin(int slot);

} // namespace game
