/*
 * Keeps the settings of a sound and turns them into voices of the current AudioSystem, holding
 * only voice ids. The main clip has a single id, replaced by each Play, while one-shots collect in
 * a list. Ids may outlive their voices, because the system ignores an id it no longer knows.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip_(other.clip_), volume_(other.volume_), pitch_(other.pitch_), loop_(other.loop_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (auto* a = AudioSystem::Current()) a->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    a->Stop(voice_);
    // Cleared before the checks below, so a Play refused for want of a clip or an active object
    // does not leave the stopped voice's id behind.
    voice_ = 0;
    if (!clip_ || !IsActiveAndEnabled()) return;
    voice_ = a->Play(VoiceDef{.clip = clip_, .volume = volume_, .pitch = pitch_, .loop = loop_});
}

void AudioSource::Stop() {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    a->Stop(voice_);
    voice_ = 0;
    for (VoiceId id : oneShots_) a->Stop(id);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (auto* a = AudioSystem::Current()) a->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (auto* a = AudioSystem::Current()) a->SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const {
    const AudioSystem* a = AudioSystem::Current();
    return a && voice_ != 0 && a->IsPlaying(voice_);
}

float AudioSource::Time() const {
    const AudioSystem* a = AudioSystem::Current();
    return a ? a->Position(voice_) : 0.0f;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volume) {
    AudioSystem* a = AudioSystem::Current();
    if (!a || !clip || !IsActiveAndEnabled()) return;
    // Forget one-shots that have ended, so a source that fires every frame stays small.
    std::erase_if(oneShots_, [a](VoiceId id) { return !a->IsPlaying(id) && !a->IsPaused(id); });
    // The two volumes multiply once, at the start: 0.5 on a source at 0.8 plays at 0.4, and a
    // later SetVolume does not reach it.
    oneShots_.push_back(a->Play(VoiceDef{.clip = clip, .volume = volume * volume_, .pitch = pitch_, .loop = false}));
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
