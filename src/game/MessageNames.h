#pragma once
// The operations the game calls by name: messages, animation events, delayed calls and the
// host's answers (the battle tells the screens through its typed screen events instead).
// Each name is written once, here; the sender and the receiver's MessageMap both use the
// constant, so a rename cannot part them. A name that only the scene's interface events
// reach stays with its receiver.
//
// A new name also goes into the list below that matches where its receiver lives, so the
// scene check finds out when nothing there takes it.

#include <array>

namespace game::msg {

// ---- the lose panel ----------------------------------------------------------------------------
/// Delayed: the lose panel's continue button appears a while after the panel.
inline constexpr const char* SHOW_CONTINUE_BTN = "ShowContinueBtn";

// ---- the upgrade panel and its buttons ---------------------------------------------------------
inline constexpr const char* ON_GUID_CHECK = "OnGuidCheck";
inline constexpr const char* ON_UPGRADE_HIGHT_LIGHT_STATE_UPDATE = "OnUpgradeHightLightStateUpdate";
/// Delayed: the button's refresh after an upgrade.
inline constexpr const char* LATE_SPEED_UPGRADE = "LateSpeedUpgrade";

// ---- the boss selection and its photo list -----------------------------------------------------
inline constexpr const char* SELECTED_ITEM = "SelectedItem";
inline constexpr const char* SELECTED_TAIL_ITEM = "SelectedTailItem";
inline constexpr const char* ON_SET_UN_LOCKED_ITEM_COUNT = "OnSetUnLockedItemCount";
inline constexpr const char* DELETE_FINISHED = "DeleteFinished";
inline constexpr const char* RESET_GARBEGE_CLICK = "ResetGarbegeClick";
inline constexpr const char* TURN_TO_CAMERA_PANEL = "TurnToCameraPanel";
inline constexpr const char* TURN_TO_PHOTO_REWAD = "TurnToPhotoRewad";

// ---- the car: its body, and the events of its animations ---------------------------------------
inline constexpr const char* EMITING_BULLETS = "EmitingBullets";
inline constexpr const char* PLAY_FIRE_ANIMATION = "PlayFireAnimation";
inline constexpr const char* WILL_MOVE_LEFT = "WillMoveLeft";
inline constexpr const char* WILL_MOVE_RIGHT = "WillMoveRight";

// ---- effects -------------------------------------------------------------------------------------
/// Delayed: an effect goes back to its pool once it has played.
inline constexpr const char* SAVE_EFFECT = "SaveEffect";

// ---- the host's answers, to the bridge (NativePlantformCallHelper) -----------------------------
inline constexpr const char* ON_REWARD_WATCH_FINISHED = "OnRewardWatchFinished";
inline constexpr const char* ON_REWARD_AD_CLOSED = "OnRewardAdClosed";
inline constexpr const char* ON_INSTITIAL_AD_CLOSED = "OnInstitialAdClosed";
inline constexpr const char* ON_IMAGE_PATH = "onImagePath";

// ---- the splash scene ----------------------------------------------------------------------------
/// Delayed: the splash opens the next scene after its second.
inline constexpr const char* CHANGE_SCENE = "ChangeScene";

/// Every name above whose receiver lives in the game scene ("main", "main02", "main03_ai").
inline constexpr std::array GAME_SCENE_MESSAGES{
    SHOW_CONTINUE_BTN,
    ON_GUID_CHECK, ON_UPGRADE_HIGHT_LIGHT_STATE_UPDATE, LATE_SPEED_UPGRADE,
    SELECTED_ITEM, SELECTED_TAIL_ITEM, ON_SET_UN_LOCKED_ITEM_COUNT, DELETE_FINISHED,
    RESET_GARBEGE_CLICK, TURN_TO_CAMERA_PANEL, TURN_TO_PHOTO_REWAD,
    EMITING_BULLETS, PLAY_FIRE_ANIMATION, WILL_MOVE_LEFT, WILL_MOVE_RIGHT,
    SAVE_EFFECT,
    ON_REWARD_WATCH_FINISHED, ON_REWARD_AD_CLOSED, ON_INSTITIAL_AD_CLOSED, ON_IMAGE_PATH,
};

/// Every name above whose receiver lives in the splash scene.
inline constexpr std::array SPLASH_SCENE_MESSAGES{CHANGE_SCENE};

} // namespace game::msg
