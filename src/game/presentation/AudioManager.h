#pragma once
// The game's one sound player: a looping music track on its own source and every effect as
// a short-lived object that removes itself when its clip has played. The first manager
// survives scene loads; a later scene's own manager removes itself, so the music plays on.
//
// Other objects reach it through AudioManager::Instance, or through its SoundPlayer face
// when they sit below it.

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/SoundPlayer.h"

namespace engine { class AudioSource; }

namespace game {

class AudioManager : public engine::Cloneable<AudioManager, engine::Behaviour>, public SoundPlayer {
public:
    /// The one manager; none before the first is set up.
    inline static engine::Ref<AudioManager> Instance;

    enum class eResType { AB = 0, CLIP = 1 };

    static constexpr const char* Sound_Prefix = "Sounds/";
    static constexpr const char* ResourcePath = "Sounds/";
    static constexpr const char* StreamingAssetsPath = "";
    static constexpr int MaxAudioCount = 10;

    static constexpr const char* Sound_BGM = "bgm";
    static constexpr const char* Sound_Shoot = "shoot";
    static constexpr const char* Sound_GunFireWork = "gunfirework";
    static constexpr const char* Sound_Hit = "hit";
    static constexpr const char* Sound_BeHit = "behit";
    static constexpr const char* Sound_StoneExplode = "stone_explode";
    static constexpr const char* Sound_Win = "win";
    static constexpr const char* Sound_Upgrade = "upgrade";
    static constexpr const char* Sound_Buy = "buy";
    static constexpr const char* Sound_UnLock = "unlock";
    static constexpr const char* Sound_RewardCoin = "reward_coin";
    static constexpr const char* Sound_Laugh = "laugh";
    static constexpr const char* Sound_Warning = "warning";
    static constexpr const char* Sound_Cry = "cry";

    /// The music source, on the child "AudioPlayer" (made at start).
    engine::Ref<engine::AudioSource> bgAudioSource;
    /// The source of the most recent one-shot.
    engine::Ref<engine::AudioSource> LastAudioSource;
    /// The cannon writes 3 here for each volley; the next update plays one "shoot".
    int squareEnterFrameCounter = 0;
    /// The same for the win volley's "gunfirework".
    int laserFrameCounter = 0;
    /// Copies of each name that SoundPlay has playing, plus one.
    std::map<std::string, int> AudioDictionary;

    // ---- used by the game ----------------------------------------------------------------
    /// One one-shot of the named clip at `volum`, when sound is on.
    void PlayNormalSound(const std::string& soundName, float volum = 1.0f) override;
    /// When sound is on: switches the music source on and loops the named clip at 0.5.
    void PlayBgSound(const std::string& soundName) override;
    /// Switches the music source off; the music stops.
    void StopBgSound() override;
    /// Asks for one "shoot" on the next update.
    void PlayShootEffect() override { squareEnterFrameCounter = 3; }
    /// Asks for one "gunfirework" on the next update.
    void PlayFireWorkSound() override { laserFrameCounter = 3; }

    // ---- building blocks ---------------------------------------------------------------------
    /// The clip "Sounds/" + name, or none.
    engine::AudioClipPtr LoadSound(const std::string& name) const { return GetResAudioClip(name); }
    /// When sound is on: puts clip, volume and loop on `source` and plays it.
    void PlaySound(engine::AudioSource& source, const engine::AudioClipPtr& clip, float volume, bool loop = false);
    /// A one-shot object (named `name`, or "SoundClip") under the manager that removes itself
    /// once the clip has played; nothing without a clip.
    void PlayClip(const engine::AudioClipPtr& clip, float volume = 1.0f, const std::string& name = {});
    /// The clip resource "Sounds/" + name, or none.
    engine::AudioClipPtr GetResAudioClip(const std::string& name) const;
    /// GetResAudioClip for CLIP; none for AB (there are no asset bundles).
    engine::AudioClipPtr GetAudioClip(const std::string& name, eResType type = eResType::CLIP) const;

    // ---- offered, not called by the game -------------------------------------------------------
    /// Four one-shots of the clip at once, when sound is on.
    void PlayEffectSound(const std::string& name, float volum = 1.0f);
    /// A one-shot that is dropped while ten copies of the name already play.
    void SoundPlay(const std::string& audioname, float volume = 1.0f);
    /// Pauses the most recent one-shot, whatever the name.
    void SoundPause(const std::string& audioname);
    /// Pauses every audio source of the running scenes.
    void SoundAllPause();
    /// Waits one frame and yields nothing: there are no asset bundles to load from.
    engine::Routine GetAbAudioClip(std::string name);

    /// True when the player's sound setting is on.
    static bool SoundIsOn();

    // ---- lifecycle -------------------------------------------------------------------------------
    /// The first manager becomes the instance and survives loads; a later one removes itself.
    void Awake() override;
    /// Makes "AudioPlayer" and starts the music when sound is on (first manager only).
    void Start() override;
    /// Runs the two cannon counters.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ReleaseAfter(std::string audioname, float seconds);

    bool duplicate_ = false;
};

} // namespace game
