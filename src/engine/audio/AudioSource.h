#pragma once
/// A sound player on a scene object: one clip with volume, pitch and loop, plus one-shots.

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays a clip through the running AudioSystem. Disabling the component, deactivating its
/// object or destroying it stops everything it plays. A copy keeps the settings, not the
/// playback.
class AudioSource : public Cloneable<AudioSource, Component> {
public:
    AudioSource() = default;
    /// Copies the settings only.
    AudioSource(const AudioSource& other);

    /// The clip Play uses.
    const AudioClipPtr& Clip() const { return clip_; }
    /// Sets the clip; a playing clip goes on until Play or Stop.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    /// Volume 0–1.
    float Volume() const { return volume_; }
    /// Sets the volume, also of the clip now playing.
    void SetVolume(float volume);
    /// Playback speed and pitch (1 is as recorded).
    float Pitch() const { return pitch_; }
    /// Sets the pitch used by the next Play or PlayOneShot.
    void SetPitch(float pitch) { pitch_ = pitch; }
    /// Whether Play repeats the clip until stopped.
    bool Loop() const { return loop_; }
    /// Sets looping for the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    /// Plays the clip from its start (stopping what this source played before); does
    /// nothing without a clip or while the source is not active and enabled.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Pauses the clip; UnPause resumes where it was.
    void Pause();
    /// Resumes a paused clip.
    void UnPause();
    /// True while the clip sounds (not after it ended, and not while paused).
    bool IsPlaying() const;
    /// Seconds into the clip now playing.
    float Time() const;
    /// Plays `clip` once at `volume` × this source's volume, alongside whatever plays.
    void PlayOneShot(const AudioClipPtr& clip, float volume = 1.0f);

    /// Stops playback.
    void OnDisable() override;

private:
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

} // namespace engine
