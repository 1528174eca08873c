#pragma once
// The names that tie the game scene together: tags, object names and widget paths. Any
// subsystem may name another's object through these without including that subsystem.
// Each subsystem adds the names it owns here, under its own heading.

namespace game::contract {

// ---- tags ----------------------------------------------------------------------------------
inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* TAG_BULLET = "Bullet";
inline constexpr const char* TAG_STONE = "Stone";
inline constexpr const char* TAG_BOTTOM_BORD = "BottomTag";
inline constexpr const char* TAG_BOTTOM_LINE = "BottomLine";
inline constexpr const char* TAG_GAME_CONTROLLER = "GameController";
inline constexpr const char* TAG_COIN = "Coin";
inline constexpr const char* TAG_BATTLE_CONTROLLER = "BattleController";
inline constexpr const char* TAG_BATTLE_FLOOR = "BattleFloor";
inline constexpr const char* TAG_GUIDE_MANAGER = "GuideManager";

// ---- object names --------------------------------------------------------------------------
/// The object that carries GamePoorManager and RemoteHelper.
inline constexpr const char* GAME_MANAGER_NAME = "GameManager";
/// The host addresses its messages to this object by name.
inline constexpr const char* NATIVE_HELPER_NAME = "NativePlantformCallHelper";
/// The object that carries BattleManager, StoneManager and BulletManager.
inline constexpr const char* BATTLE_CONTROLLER_NAME = "BattleController";
/// The sound player; reached by named operations so the game works without one.
inline constexpr const char* AUDIO_MANAGER_NAME = "AudioManager";
/// The root of every screen.
inline constexpr const char* UI_ROOT_NAME = "UI Root";

// ---- widget paths --------------------------------------------------------------------------
inline constexpr const char* COIN_PANEL_PATH = "UI Root/Panel-Coin";
inline constexpr const char* OFFLINE_PANEL_PATH = "UI Root/Panel-OffLineCoin";
inline constexpr const char* BATTLE_UPPER_PANEL_PATH = "UI Root/Panel-BattleUpper";

// ---- battle: the objects it builds, and the screens its screen events are wired to -------
/// The field: floor, walls and the bottom line.
inline constexpr const char* BATTLE_FIELD_NAME = "BattleField";
inline constexpr const char* STONE_CANVAS_NAME = "Canvas";
inline constexpr const char* STONE_HP_TEXT_PATH = "Canvas/Text-Hp";
inline constexpr const char* STONE_DAMAGE_TRIGGER_NAME = "Damage-Trigger";
inline constexpr const char* STONE_SPIN_FACE_NAME = "Spin-Face";
inline constexpr const char* STONE_DEFAULT_FACE_NAME = "Spin-DefaultFace";
inline constexpr const char* STONE_DEFAULT_FACE_PATH = "Spin-Face/Spin-DefaultFace";
inline constexpr const char* RUN_PANEL_PATH = "UI Root/Panel-MainRun";
inline constexpr const char* MAIN_UPPER_PANEL_PATH = "UI Root/Panel-MainUpper";
inline constexpr const char* WIN_PANEL_PATH = "UI Root/Panel-Win";
inline constexpr const char* LOSE_PANEL_PATH = "UI Root/Panel-Lose";
inline constexpr const char* DIE_PANEL_PATH = "UI Root/Panel-Die";
inline constexpr const char* BATTLE_UPGRADE_PANEL_PATH = "UI Root/Panel-BattleUpgrade";
inline constexpr const char* UNLOCK_THEME_PANEL_PATH = "UI Root/Panel-UnLockBackThem";
inline constexpr const char* UPGRADE_GUIDE_PATH = "UI Root/Panel-UpgradeGuide";
inline constexpr const char* BOSS_WARNING_PATH = "UI Root/Panel-BossWarning";
inline constexpr const char* GUIDE_MANAGER_NAME = "GuideManager";
inline constexpr const char* SKIN_MANAGER_NAME = "BattleSkinManager";

// ---- player: the car, its input area and the cannon ------------------------------------------
inline constexpr const char* TAG_INPUT = "Input";
/// The car's parent, which raises and lowers it (its object carries TAG_BATTLE_FLOOR).
inline constexpr const char* BATTLE_FLOOR_NAME = "BattleFloor";
inline constexpr const char* PLAYER_NAME = "Car";
inline constexpr const char* INPUT_NAME = "Input";
inline constexpr const char* EMIT_POS_NAME = "Emit-Pos";
/// The wheels, below the car's skeleton root.
inline constexpr const char* CAR_LEFT_WHEEL_PATH = "root/W2/Left-Wheel";
inline constexpr const char* CAR_RIGHT_WHEEL_PATH = "root/W1/Right-Wheel";
/// The car's body part, which the recoil moves.
inline constexpr const char* CAR_BODY_PATH = "root/Body";
inline constexpr const char* MAIN_CAMERA_NAME = "Main Camera";
/// Bullets and the effect pools live under this object.
inline constexpr const char* POOLS_NAME = "Pools";
/// The battle's ground picture, which the car's floor carries along (see BuildPlayer).
inline constexpr const char* GROUND_SPRITE_PATH = "BattleField/Sprite-Ground";

// ---- screens: the pause screen and the language dialog (the other panels are named above) ----
/// Child of "UI Root": the pause screen, switched off while the game runs.
inline constexpr const char* PAUSE_PANEL_NAME = "Panel-Pause";
inline constexpr const char* PAUSE_PANEL_PATH = "UI Root/Panel-Pause";
/// Child of "UI Root": carries the language dialog "Dialog-LanguageSetting", which it
/// switches on and off.
inline constexpr const char* LANGUAGE_PANEL_NAME = "Panel-Language";
inline constexpr const char* LANGUAGE_PANEL_PATH = "UI Root/Panel-Language";
/// The collections the main menu's car and theme buttons open (their builder subscribes them).
inline constexpr const char* CAR_POOL_PANEL_PATH = "UI Root/Panel-CarPool";
inline constexpr const char* THEMES_POOL_PANEL_PATH = "UI Root/Panel-BackThemsPool";

// ---- upgrade: the upgrade panel (below BATTLE_UPGRADE_PANEL_PATH) and its four containers ----
inline constexpr const char* UPGRADE_TAB_SPEED = "Button-Speed";
inline constexpr const char* UPGRADE_TAB_FIRE = "Button-Fire";
inline constexpr const char* UPGRADE_TAB_ONLINE = "Button-OnlineMoney";
inline constexpr const char* UPGRADE_TAB_OFFLINE = "Button-OfflineMoney";
inline constexpr const char* UPGRADE_BOTTOM_BG = "Sprite-BottomBg";
inline constexpr const char* UPGRADE_LINE = "Sprite-BottomBg/Sprite-Line";
inline constexpr const char* UPGRADE_SPEED_CONTAINER = "Sprite-BottomBg/Container-SpeedUp";
inline constexpr const char* UPGRADE_DAMAGE_CONTAINER = "Sprite-BottomBg/Container-DamageUp";
/// The note that says what opens a locked tab, over the tabs.
inline constexpr const char* UPGRADE_LOCKED_HINT = "Sprite-LockedHint";
inline constexpr const char* UPGRADE_ONLINE_CONTAINER = "Sprite-BottomBg/Container-OnLineCoinUp";
inline constexpr const char* UPGRADE_OFFLINE_CONTAINER = "Sprite-BottomBg/Container-OffLineCoinUp";
/// Children of each container.
inline constexpr const char* UPGRADE_SPEED_VALUE = "Label-FireSpeedNumber";
inline constexpr const char* UPGRADE_DAMAGE_VALUE = "Label-DamageNumber";
inline constexpr const char* UPGRADE_ONLINE_VALUE = "Label-OnLineCoinGainNumber";
inline constexpr const char* UPGRADE_OFFLINE_VALUE = "Label-OffLineCoinGainNumber";
inline constexpr const char* UPGRADE_PAY_BUTTON = "Button-UpGrade";
inline constexpr const char* UPGRADE_AD_BUTTON = "Button-AdUpdate";
/// The bool parameter of both button animators that switches their shaking on and off.
inline constexpr const char* UPGRADE_SHAKE_PARAM = "Shake";
/// The menu's logo and best-score label, which the upgrade panel colours like its tab.
inline constexpr const char* MAIN_UPPER_LOGO_PATH = "UI Root/Panel-MainUpper/Sprite-Logo";
inline constexpr const char* MAIN_UPPER_CROWN_PATH = "UI Root/Panel-MainUpper/Sprite-Crown";

// ---- guide: the hint cards (children of GUIDE_MANAGER_NAME) and the upgrade tutorial overlay ----
inline constexpr const char* GUIDE_PANEL_NAMES[5] = {"Panel-GuideOne", "Panel-GuideTwo", "Panel-GuideThree",
                                                     "Panel-GuideFour", "Panel-GuideFive"};
/// Children of UPGRADE_GUIDE_PATH.
inline constexpr const char* GUIDE_UPGRADE_SPEED_BUTTON = "Sprite-BottomBg/Container-SpeedUp/Button-UpGrade";
inline constexpr const char* GUIDE_UPGRADE_DAMAGE_BUTTON = "Sprite-BottomBg/Container-SpeedUp/Button-UpGradeDamage";
inline constexpr const char* GUIDE_UPGRADE_HAND = "Sprite-BottomBg/Container-SpeedUp/Button-UpGrade/HandParent/Texture-HandRight";
inline constexpr const char* GUIDE_FIRE_HAND = "Button-Fire/HandParent/Texture-HandLeft";
inline constexpr const char* GUIDE_SPEED_HAND = "Button-Speed/HandParent/Texture-HandRight";

// ---- boss: the entrance, the selection panel with its gallery, the camera panel ----------
/// The boss entrance on the main menu (BossShowPanel): "ShowBossGuide".
inline constexpr const char* BOSS_SHOW_PANEL_PATH = "UI Root/Panel-BossShow";
/// The boss selection panel (BossSelectPanel).
inline constexpr const char* BOSS_SELECT_PANEL_PATH = "UI Root/Panel-BossSelect";
/// The camera panel (OpenCameraPanel).
inline constexpr const char* OPEN_GALLERY_PANEL_PATH = "UI Root/Panel-OpenGallery";

// ---- scene names ---------------------------------------------------------------------------
inline constexpr const char* SCENE_MAIN = "main";
inline constexpr const char* SCENE_MAIN02 = "main02";
inline constexpr const char* SCENE_MAIN03_AI = "main03_ai";

// ---- presentation: skins, sound, the splash and title scenes ---------------------------------
/// The title scene's roaming car.
inline constexpr const char* TAG_PLAYER_NORMAL = "PlayerNormal";
/// The battle object new cars are placed under.
inline constexpr const char* CAR_FLOOR_NAME = "Floor";
/// The object that carries BattleSkinManager.
inline constexpr const char* BATTLE_SKIN_MANAGER_NAME = "BattleSkinManager";
/// The battle backdrop the theme paints.
inline constexpr const char* BATTLE_BACKGROUND_NAME = "Background";
/// The frame-rate readout (a development aid, shown when SPLITSTONE_SHOW_FPS is set).
inline constexpr const char* SHOW_FPS_NAME = "ShowFPS";
/// The collections (under "UI Root"); the main menu's car and theme buttons open them.
inline constexpr const char* CAR_POOL_PANEL_NAME = "Panel-CarPool";
inline constexpr const char* THEME_POOL_PANEL_NAME = "Panel-BackThemsPool";
inline constexpr const char* UNLOCK_THEME_PANEL_NAME = "Panel-UnLockBackThem";
inline constexpr const char* SCENE_SPLASH = "splash";
inline constexpr const char* SCENE_TITLE = "title";

} // namespace game::contract
