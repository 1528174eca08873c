#pragma once
// The vibration and sound toggles that the main menu and the pause screen share. A toggle
// is a button whose normal sprite shows the setting.

namespace engine { class UIButton; }

namespace game::screens {

inline constexpr const char* VIBRATION_ON_SPRITE = "MAIN_ui_wave";
inline constexpr const char* VIBRATION_OFF_SPRITE = "MAIN_ui_wave_b";
inline constexpr const char* SOUND_ON_SPRITE = "MAIN_ui_voice_b";
inline constexpr const char* SOUND_OFF_SPRITE = "MAIN_ui_voice";

/// Gives both toggles the sprites of the saved settings (either may be missing).
void ShowSavedSettings(engine::UIButton* vibration, engine::UIButton* sound);
/// Flips vibration; switching it on sends one sample vibration to the host.
void FlipVibration(engine::UIButton* vibration);
/// Flips sound, stopping the music or starting "bgm".
void FlipSound(engine::UIButton* sound);

} // namespace game::screens
