/*
 * Fills a table of mixer functions from a shared library at run time; callers go through its
 * pointers and must check Get for null first.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/os/SharedLibrary.h"

namespace engine {

bool MixerLibrary::Bind(const SharedLibrary& library) {
    // The chain stops at the first missing symbol and leaves the later pointers null, so the table
    // is complete only when this returns true.
    return library.Bind(openAudio, "Mix_OpenAudio") && library.Bind(closeAudio, "Mix_CloseAudio") &&
           library.Bind(querySpec, "Mix_QuerySpec") && library.Bind(allocateChannels, "Mix_AllocateChannels") &&
           library.Bind(loadWav, "Mix_LoadWAV_RW") && library.Bind(quickLoadRaw, "Mix_QuickLoad_RAW") &&
           library.Bind(freeChunk, "Mix_FreeChunk") && library.Bind(playChannel, "Mix_PlayChannelTimed") &&
           library.Bind(haltChannel, "Mix_HaltChannel") && library.Bind(volume, "Mix_Volume") &&
           library.Bind(pause, "Mix_Pause") && library.Bind(resume, "Mix_Resume");
}

const MixerLibrary* MixerLibrary::Get() {
    return LoadLibraryOnce<MixerLibrary>("sound mixing", "the game runs without sound",
                                         {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
}

} // namespace engine
