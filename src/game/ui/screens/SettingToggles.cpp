#include "game/ui/screens/SettingToggles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/MessageNames.h"
#include "game/SceneContract.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/progress/GameConstants.h"
#include "game/progress/PlayerSave.h"
#include "game/ui/screens/ScreenCalls.h"

namespace game::screens {
namespace {

void SetSprite(engine::UIButton* button, const char* sprite) {
    if (button) button->SetNormalSprite(sprite);
}

void SendToAudio(const char* operation, const char* clip) {
    engine::GameObject* audio = engine::GameObject::Find(contract::AUDIO_MANAGER_NAME);
    if (!audio) return;
    if (clip) audio->SendMessage(operation, std::string(clip));
    else audio->SendMessage(operation);
}

} // namespace

void ShowSavedSettings(engine::UIButton* vibration, engine::UIButton* sound) {
    PlayerSave* manager = PlayerSave::Live();
    const bool vibrate = !manager || manager->UseVebrating() == 1;
    const bool soundOn = !manager || manager->SoundOn() == 1;
    SetSprite(vibration, vibrate ? VIBRATION_ON_SPRITE : VIBRATION_OFF_SPRITE);
    SetSprite(sound, soundOn ? SOUND_ON_SPRITE : SOUND_OFF_SPRITE);
}

void FlipVibration(engine::UIButton* vibration) {
    PlayerSave* manager = PlayerSave::Live();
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
        SendToAudio(msg::STOP_BG_SOUND, nullptr);
    } else {
        manager->SetSoundOn(1);
        SetSprite(sound, SOUND_ON_SPRITE);
        SendToAudio(msg::PLAY_BG_SOUND, "bgm");
    }
}

} // namespace game::screens
