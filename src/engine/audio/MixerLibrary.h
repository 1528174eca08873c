#pragma once
/// The sound mixer (SDL_mixer), opened when the game first opens an audio device: a
/// headless run, which has none, never loads it or the codecs it brings.

#include <SDL_mixer.h>

namespace engine {

class SharedLibrary;

/// The mixer functions the audio system and its clips call.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;

    /// Points every function into `library`; false when one is missing.
    bool Bind(const SharedLibrary& library);
    /// The mixer, opened on the first call; nullptr when it cannot be loaded (logged once:
    /// the game then runs without sound).
    static const MixerLibrary* Get();
};

} // namespace engine
