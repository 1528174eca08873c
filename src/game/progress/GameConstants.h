#pragma once
// The game manager's class-wide constants: the design screen, the world unit, the tags and
// names by which components find one another. They sit apart from the manager so that a
// component needing only a number or a tag does not take in the whole manager; the manager
// inherits them, so GamePoorManager::PARAMS_UNIT still names the same value.

#include "game/SceneContract.h"
#include "game/progress/SavedKeys.h"

namespace game {

struct GameConstants {
    static constexpr float SCREEN_SAFE_WIDTH = 750.0f;
    static constexpr float SCREEN_SAFE_HEIGHT = 1334.0f;
    static constexpr float PARAMS_UNIT = 0.01f;
    static constexpr float PARAMS_HALF = 0.5f;
    static constexpr int USE_VIBRATE = -2;

    static constexpr const char* TAG_PLAYER = contract::TAG_PLAYER;
    static constexpr const char* TAG_BULLET = contract::TAG_BULLET;
    static constexpr const char* TAG_STONE = contract::TAG_STONE;
    static constexpr const char* TAG_BOTTOM_BORD = contract::TAG_BOTTOM_BORD;
    static constexpr const char* TAG_BOTTOM_LINE = contract::TAG_BOTTOM_LINE;
    static constexpr const char* TAG_GAME_CONTROLLER = contract::TAG_GAME_CONTROLLER;
    static constexpr const char* TAG_COIN = contract::TAG_COIN;
    static constexpr const char* TAG_BATTLE_CONTROLLER = contract::TAG_BATTLE_CONTROLLER;
    static constexpr const char* TAG_BATTLE_FLOOR = contract::TAG_BATTLE_FLOOR;
    static constexpr const char* TAG_GUIDE_MANAGER = contract::TAG_GUIDE_MANAGER;
    static constexpr const char* Warning_Anim_Name = "animation";

    /// Name of the sound player's object; the manager reaches it through game::SoundPlayer
    /// and plays silently without one.
    static constexpr const char* AUDIO_MANAGER_NAME = contract::AUDIO_MANAGER_NAME;

    static constexpr int CAR_COUNT = saved::CAR.count;
    static constexpr int THEME_COUNT = saved::THEM.count;
    static constexpr int WIN_OR_DIE_LENGTH = 20;
    /// Photos are faces: the loaders hand them over as the centred square, no larger than
    /// the gallery and the stones ever show them (the host bridge's PHOTO_SIDE).
    static constexpr int PHOTO_SIDE = 512;
};

} // namespace game
