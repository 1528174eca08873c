/*
 * Plays the music on one looping source and makes a child object for each effect. Awake settles
 * which manager stays, and Start gives that one its music source, so the music calls do nothing
 * until Start has run. Effects requested by name are loaded and handed to PlayClip, which builds
 * the object and schedules its removal, while shoot and firework requests wait in counters that
 * Update reads.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PlayerSave.h"
#include "game/progress/SavedKeys.h"
#include "game/progress/SavedValue.h"

namespace game {

using namespace engine;

bool AudioManager::SoundIsOn() {
    // The splash and title scenes have no game manager; the saved setting is the same one.
    if (PlayerSave* m = PlayerSave::Live()) return m->soundOn == 1;
    return ReadSaved(saved::SOUND_ON) == 1;
}

void AudioManager::Awake() {
    if (AudioManager* first = Instance.Get(); first && first != this) {
        // Start reads this flag, so a manager on its way out makes no second music source.
        duplicate_ = true;
        Destroy(GetGameObject());
        return;
    }
    Instance = this;
    // A manager that sits under a parent is not marked here; its survival then depends on the
    // parent.
    if (!GetGameObject().Parent()) DontDestroyOnLoad(GetGameObject());
}

void AudioManager::Start() {
    if (duplicate_) return;
    GameObject& player = GetGameObject().GetScene().CreateObject("AudioPlayer", &GetTransform());
    bgAudioSource = &player.AddComponent<AudioSource>();
    if (SoundIsOn()) PlaySound(*bgAudioSource, LoadSound(Sound_BGM), 0.5f, true);
}

void AudioManager::OnDestroy() {
    // A duplicate is destroyed while the first manager still serves, so the reference is cleared
    // just by its owner.
    if (Instance.Get() == this) Instance.Reset();
}

void AudioManager::Update() {
    // A sound plays at 3 alone; 2 and 1 pass silently down to 0. Several requests between two
    // updates write the same 3 and give one sound, and a new request during the countdown plays
    // again on the next update.
    if (squareEnterFrameCounter > 0) {
        if (squareEnterFrameCounter == 3) PlayNormalSound(Sound_Shoot, 0.2f);
        --squareEnterFrameCounter;
    }
    if (laserFrameCounter > 0) {
        if (laserFrameCounter == 3) PlayNormalSound(Sound_GunFireWork, 0.3f);
        --laserFrameCounter;
    }
}

void AudioManager::PlayNormalSound(const std::string& soundName, float volum) {
    if (!SoundIsOn()) return;
    PlayClip(LoadSound(soundName), volum, soundName);
}

void AudioManager::PlayBgSound(const std::string& soundName) {
    if (!SoundIsOn() || !bgAudioSource) return;
    // StopBgSound disables the source, so it has to be enabled again before it can play.
    bgAudioSource->SetEnabled(true);
    PlaySound(*bgAudioSource, LoadSound(soundName), 0.5f, true);
}

void AudioManager::StopBgSound() {
    if (bgAudioSource) bgAudioSource->SetEnabled(false);
}

void AudioManager::PlaySound(AudioSource& source, const AudioClipPtr& clip, float volume, bool loop) {
    if (!SoundIsOn()) return;
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.Play();
}

// The removal delay is in game time: a 2 second clip started at time scale 0.5 gets a delay of 1,
// which lasts 2 real seconds while the scale stays the same.
void AudioManager::PlayClip(const AudioClipPtr& clip, float volume, const std::string& name) {
    if (!clip) return;
    GameObject& shot = GetGameObject().GetScene().CreateObject(name.empty() ? "SoundClip" : name, &GetTransform());
    auto& source = shot.AddComponent<AudioSource>();
    // The clip's real length, counted in game time: scaled by the time scale as it is now.
    Destroy(shot, clip->Length() * Time::TimeScale());
    source.SetPitch(1.0f);
    source.SetVolume(volume);
    source.SetClip(clip);
    source.Play();
    LastAudioSource = &source;
}

AudioClipPtr AudioManager::GetResAudioClip(const std::string& name) const {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->LoadClip(std::string(ResourcePath) + name) : nullptr;
}

AudioClipPtr AudioManager::GetAudioClip(const std::string& name, eResType type) const {
    return type == eResType::CLIP ? GetResAudioClip(name) : nullptr;
}

void AudioManager::PlayEffectSound(const std::string& name, float volum) {
    if (!SoundIsOn()) return;
    const AudioClipPtr clip = LoadSound(name);
    for (int i = 0; i < 4; ++i) PlayClip(clip, volum, name);
}

// The count starts at 1 and rises with each copy, so ten playing copies make it 11, which is above
// MaxAudioCount, and the next call is dropped. Each copy's ReleaseAfter takes one off after the
// same delay that PlayClip gives the object.
void AudioManager::SoundPlay(const std::string& audioname, float volume) {
    auto it = AudioDictionary.find(audioname);
    if (it == AudioDictionary.end()) {
        it = AudioDictionary.emplace(audioname, 1).first;
    } else if (it->second > MaxAudioCount) {
        return;
    }
    const AudioClipPtr clip = GetResAudioClip(audioname);
    if (!clip) return;
    StartCoroutine(ReleaseAfter(audioname, clip->Length() * Time::TimeScale()));
    PlayClip(clip, volume);
    ++AudioDictionary[audioname];
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle by the time the wait ends.
Routine AudioManager::ReleaseAfter(std::string audioname, float seconds) {
    co_await WaitForSeconds{seconds};
    auto it = AudioDictionary.find(audioname);
    if (it != AudioDictionary.end() && --it->second <= 0) AudioDictionary.erase(it);
}

void AudioManager::SoundPause(const std::string& /*audioname*/) {
    if (LastAudioSource) LastAudioSource->Pause();
}

void AudioManager::SoundAllPause() {
    Engine::Current().ForEachActiveComponent([](Component& c) {
        if (auto* source = dynamic_cast<AudioSource*>(&c)) source->Pause();
    });
}

Routine AudioManager::GetAbAudioClip(std::string /*name*/) { co_await NextFrame{}; }

} // namespace game
