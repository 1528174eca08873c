/*
 * Runs every voice on a clock of its own and treats the mixer as an optional output. Play adds a
 * voice and gives it a mixer channel if one is free; OnAudio then advances the clocks each frame
 * and removes voices that have run their length. Losing the device only takes the channels away,
 * so voices still end on time. The event watch may run on another thread and touches nothing but
 * an atomic flag, which OnAudio picks up.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/MixerLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
AudioSystem* g_current = nullptr;

int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::AudioSystem(const AudioDef& def) : previous_(g_current) {
    // Installed before the early returns, so a silent service is still found by Current. The
    // destructor puts the previous one back, which means nested services must be destroyed in
    // reverse order of creation.
    g_current = this;
    if (!def.device) return;
    mixer_ = MixerLibrary::Get();
    if (!mixer_) return; // logged by the loader
    // SDL does not fall back from a driver that fails (ALSA without a card, a bogus
    // SDL_AUDIODRIVER): either step failing means a silent game, never a crash.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no audio device (", SDL_GetError(), "); the game runs without sound");
        return;
    }
    subsystemStarted_ = true;
    if (mixer_->openAudio(def.frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("cannot open the audio device (", Mix_GetError(), "); the game runs without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than were requested, so clips are made for what the
    // mixer reports.
    mixer_->querySpec(&frequency, &format, &channels);
    format_ = AudioFormat{.open = true, .frequency = frequency, .channels = channels};
    // One entry per channel the mixer really allocated, holding the id of the voice that owns it,
    // or 0 when free.
    channelOwner_.assign(static_cast<size_t>(mixer_->allocateChannels(std::max(1, def.mixChannels))), 0);
    cache_.Reset(format_);
    SDL_AddEventWatch(&AudioSystem::WatchEvents, this);
    watching_ = true;
}

AudioSystem::~AudioSystem() {
    // The channels are halted before the voices and the cache let go of their clips, so the mixer
    // is not reading samples that are being freed.
    CloseDevice();
    voices_.clear();
    cache_.Reset({});
    g_current = previous_;
}

int AudioSystem::WatchEvents(void* self, SDL_Event* event) {
    // Called on whichever thread pushed the event; only flag it for the frame thread.
    if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
        static_cast<AudioSystem*>(self)->deviceRemoved_.store(true);
    return 1;
}

// Each step is guarded by its own flag, so this works after a partly failed start and may run
// twice, as when LoseDevice is followed by the destructor.
void AudioSystem::CloseDevice() {
    if (watching_) SDL_DelEventWatch(&AudioSystem::WatchEvents, this);
    watching_ = false;
    if (format_.open) {
        mixer_->haltChannel(-1);
        mixer_->closeAudio();
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    for (Voice& v : voices_) v.channel = -1;
    channelOwner_.clear();
    format_.open = false;
}

void AudioSystem::LoseDevice() {
    if (!format_.open) return;
    Log::Warning("the audio device went away; the game carries on without sound");
    CloseDevice();
    // Voices keep their clocks; clips already loaded keep their samples but are never mixed.
    cache_.Reset(format_);
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

VoiceId AudioSystem::Play(const VoiceDef& def) {
    if (!def.clip) return 0;
    Voice v;
    v.id = nextId_++;
    // 0 means no voice, so after 4294967295 the counter goes on at 1.
    if (nextId_ == 0) nextId_ = 1;
    v.clip = cache_.AtPitch(def.clip, def.pitch);
    v.volume = def.volume;
    v.loop = def.loop;
    if (format_.open && v.clip->Chunk()) {
        // With 32 channels all owned, the 33rd voice keeps channel -1 and runs silently to its
        // end; it is not moved to a channel that frees up later.
        const auto free = std::find(channelOwner_.begin(), channelOwner_.end(), VoiceId{0});
        if (free != channelOwner_.end()) {
            const int ch = static_cast<int>(free - channelOwner_.begin());
            mixer_->volume(ch, MixVolume(v.volume));
            // A loop count of -1 repeats without end and 0 plays once; the last -1 sets no time
            // limit. The channel is marked as owned only if the mixer accepted it.
            if (mixer_->playChannel(ch, v.clip->Chunk(), v.loop ? -1 : 0, -1) == ch) {
                v.channel = ch;
                *free = v.id;
            }
        }
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::Release(Voice& v) {
    if (v.channel >= 0 && format_.open) {
        mixer_->haltChannel(v.channel);
        channelOwner_[static_cast<size_t>(v.channel)] = 0;
    }
    v.channel = -1;
}

void AudioSystem::Stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    Release(*it);
    voices_.erase(it);
}

void AudioSystem::SetPaused(VoiceId id, bool paused) {
    Voice* v = Find(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    if (v->channel >= 0 && format_.open) {
        if (paused) mixer_->pause(v->channel);
        else mixer_->resume(v->channel);
    }
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    Voice* v = Find(id);
    if (!v) return;
    v->volume = volume;
    if (v->channel >= 0 && format_.open) mixer_->volume(v->channel, MixVolume(volume));
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool AudioSystem::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->paused;
}

float AudioSystem::Position(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0.0f;
    const float len = v->clip->Length();
    // A looping voice's clock keeps growing, so it is wrapped here: 5 seconds into a 2-second clip
    // gives 1. The length test avoids a division by zero.
    return v->loop && len > 0.0f ? std::fmod(v->elapsed, len) : v->elapsed;
}

void AudioSystem::OnAudio() {
    // Handled before the clocks advance; the exchange clears the flag, so one removal is acted on
    // once.
    if (deviceRemoved_.exchange(false)) LoseDevice();
    Engine* e = Engine::TryCurrent();
    // Unscaled time keeps voices in step with the device when the game slows or stops its own
    // clock. Without an engine the voices stand still.
    const float dt = e ? e->GetTime().unscaledDeltaTime : 0.0f;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        v.elapsed += dt;
        if (!v.loop && v.elapsed >= v.clip->Length()) {
            Release(v);
            // Only marked here, because erasing inside the loop would invalidate it; the sweep
            // below removes the marked voices.
            v.id = 0;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

} // namespace engine
