#pragma once
/// The engine's sound service: the device (SDL2_mixer) or none, the clip cache and every
/// playing voice. Play state is kept by the clock (real time, like sound itself), so a
/// game that asks "is it still playing?" gets the same answers with a device, without
/// one, and after the device has gone.

#include <atomic>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/core/EngineSystem.h"

union SDL_Event;

namespace engine {

struct MixerLibrary;

/// How to start the sound service.
struct AudioDef {
    bool device = true;     ///< false: no device at all (headless); clips carry lengths only
    int frequency = 44100;  ///< requested output rate
    int mixChannels = 32;   ///< voices that can sound at once; further voices run silent
};

/// Identifies a playing voice; 0 is none.
using VoiceId = std::uint32_t;

/// What to play.
struct VoiceDef {
    AudioClipPtr clip;    ///< the clip (at pitch 1)
    float volume = 1.0f;  ///< 0–1
    float pitch = 1.0f;   ///< playback speed and pitch, 0.25–4
    bool loop = false;    ///< repeat until stopped
};

/// The sound service of the running app (one at a time; see Current).
class AudioSystem : public EngineSystem {
public:
    /// Opens the device unless `def.device` is false; a missing device gives one warning
    /// and a silent service.
    explicit AudioSystem(const AudioDef& def = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    /// Stops every voice and closes the device.
    ~AudioSystem() override;

    /// The service of the running app, or nullptr.
    static AudioSystem* Current();

    /// True while a device plays the sound.
    bool HasDevice() const { return format_.open; }
    /// The output format (closed when silent).
    const AudioFormat& Format() const { return format_; }
    /// The clip of resource `name` ("Sounds/bgm"), or nullptr.
    AudioClipPtr LoadClip(std::string_view name) { return cache_.Get(name); }
    /// The clips loaded so far.
    AudioClipCache& Clips() { return cache_; }

    /// Starts a voice; 0 when there is no clip.
    VoiceId Play(const VoiceDef& def);
    /// Stops a voice (nothing for an unknown or finished one).
    void Stop(VoiceId id);
    /// Pauses or resumes a voice.
    void SetPaused(VoiceId id, bool paused);
    /// Changes a voice's volume.
    void SetVolume(VoiceId id, float volume);
    /// True while the voice sounds (started, not finished, not stopped, not paused).
    bool IsPlaying(VoiceId id) const;
    /// True while the voice is paused.
    bool IsPaused(VoiceId id) const;
    /// Seconds played since the voice (re)started; 0 for an unknown voice.
    float Position(VoiceId id) const;
    /// Number of live voices (playing or paused).
    size_t VoiceCount() const { return voices_.size(); }

    /// Drops the device and carries on silently; called when the device disappears.
    void LoseDevice();

    /// Advances the voices by this frame's real time and retires finished ones.
    void OnAudio() override;

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip; // already at its pitch
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        float elapsed = 0.0f;
        int channel = -1;
    };
    const Voice* Find(VoiceId id) const;
    Voice* Find(VoiceId id);
    void Release(Voice& v);
    void CloseDevice();
    static int WatchEvents(void* self, ::SDL_Event* event);

    AudioFormat format_;
    AudioClipCache cache_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId nextId_ = 1;
    const MixerLibrary* mixer_ = nullptr; ///< set once a device is asked for and the mixer loads
    bool subsystemStarted_ = false;
    bool watching_ = false;
    std::atomic<bool> deviceRemoved_{false};
    AudioSystem* previous_ = nullptr;
};

} // namespace engine
