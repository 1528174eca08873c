/*
 * Shows and flips the two saved settings, vibration and sound, on buttons that the caller hands
 * in. ShowSavedSettings paints both buttons from PlayerSave. Each flip reads the setting, stores
 * the opposite, repaints its button and then acts on the host or the music. A stored 1 means on,
 * and any other value counts as off.
 */
#include "game/ui/screens/SettingToggles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/SoundPlayer.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/GameConstants.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game::screens {
namespace {

// A missing button is accepted, so a flip still changes the setting when there is nothing to
// repaint.
void SetSprite(engine::UIButton* button, const char* sprite) {
    if (button) button->SetNormalSprite(sprite);
}

} // namespace

void ShowSavedSettings(engine::UIButton* vibration, engine::UIButton* sound) {
    PlayerSave* manager = PlayerSave::Live();
    // With no live save both settings are shown as on.
    const bool vibrate = !manager || manager->UseVebrating() == 1;
    const bool soundOn = !manager || manager->SoundOn() == 1;
    SetSprite(vibration, vibrate ? VIBRATION_ON_SPRITE : VIBRATION_OFF_SPRITE);
    SetSprite(sound, soundOn ? SOUND_ON_SPRITE : SOUND_OFF_SPRITE);
}

void FlipVibration(engine::UIButton* vibration) {
    PlayerSave* manager = PlayerSave::Live();
    // Without a save there is nowhere to store the change, so the button keeps its picture.
    if (!manager) return;
    if (manager->UseVebrating() == 1) {
        manager->SetUseVebrating(0);
        SetSprite(vibration, VIBRATION_OFF_SPRITE);
    } else {
        manager->SetUseVebrating(1);
        SetSprite(vibration, VIBRATION_ON_SPRITE);
        if (NativePlantformCallHelper* bridge = Bridge()) bridge->CallVibrating(GameConstants::USE_VIBRATE);
    }
}

void FlipSound(engine::UIButton* sound) {
    PlayerSave* manager = PlayerSave::Live();
    if (!manager) return;
    if (manager->SoundOn() == 1) {
        manager->SetSoundOn(0);
        SetSprite(sound, SOUND_OFF_SPRITE);
        // The setting is already stored by now, so a scene without a sound player still keeps the
        // choice.
        if (SoundPlayer* audio = SoundPlayer::Find()) audio->StopBgSound();
    } else {
        manager->SetSoundOn(1);
        SetSprite(sound, SOUND_ON_SPRITE);
        if (SoundPlayer* audio = SoundPlayer::Find()) audio->PlayBgSound("bgm");
    }
}

} // namespace game::screens
