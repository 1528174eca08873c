#pragma once
// What the screens, the battle and the game manager ask of the sound player. They sit below
// it (the player is among the effects, on top of the screens it plays for), so they reach it
// through this face on the object "AudioManager" instead of including it, and a scene without
// a sound player simply plays silently.

#include <string>

#include "engine/core/GameObject.h"
#include "game/SceneContract.h"

namespace game {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// One one-shot of the named clip at `volume` (0 to 1), when sound is on.
    virtual void PlayNormalSound(const std::string& soundName, float volume) = 0;
    /// When sound is on: loops the named clip as the music.
    virtual void PlayBgSound(const std::string& soundName) = 0;
    /// The music stops.
    virtual void StopBgSound() = 0;
    /// One "shoot" on the player's next update, however often it is asked in one frame.
    virtual void PlayShootEffect() = 0;
    /// One "gunfirework" on the player's next update, the same way.
    virtual void PlayFireWorkSound() = 0;

    /// The sound player on the active object "AudioManager", or nullptr.
    static SoundPlayer* Find() {
        engine::GameObject* object = engine::GameObject::Find(contract::AUDIO_MANAGER_NAME);
        return object ? object->GetComponent<SoundPlayer>() : nullptr;
    }

protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;
    SoundPlayer& operator=(const SoundPlayer&) = default;
};

} // namespace game
