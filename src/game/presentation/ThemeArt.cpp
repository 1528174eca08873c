#include "game/presentation/ThemeArt.h"

#include <cstdio>

namespace game {

namespace {
std::string Numbered(const char* prefix, int index) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%02d", prefix, index);
    return name;
}
} // namespace

// The picture names are part of the scene contract: index 1 is st_bg_02, index 9 st_bg_010.
std::string ThemePicture(int index) { return "st_bg_0" + std::to_string(index + 1); }
std::string ThemeBackdrop(int index) { return Numbered("theme_back_", index); }
std::string ThemeFloor(int index) { return Numbered("theme_floor_", index); }
std::string ThemeBullet(int index) { return Numbered("theme_bullet_", index); }
std::string StoneSkin(int slot) { return Numbered("stone_skin_", slot); }

} // namespace game
