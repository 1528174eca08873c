// The web build's SharedLibrary: a page loads no library while it runs, so SDL_mixer and
// SDL_image are linked into it and their functions are looked up by name in this table.
#ifdef __EMSCRIPTEN__

#include "engine/os/SharedLibrary.h"

#include <cstring>
#include <string_view>

#include <SDL_image.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

struct LinkedSymbol {
    const char* name;
    void* address;
};

#define SPLITSTONE_LINKED(fn) LinkedSymbol{#fn, reinterpret_cast<void*>(&fn)}
// Every function the engine binds by name (MixerLibrary, PictureLibrary, SdlImageSvg).
const LinkedSymbol kLinked[] = {
    SPLITSTONE_LINKED(Mix_OpenAudio),    SPLITSTONE_LINKED(Mix_CloseAudio),   SPLITSTONE_LINKED(Mix_QuerySpec),
    SPLITSTONE_LINKED(Mix_AllocateChannels), SPLITSTONE_LINKED(Mix_LoadWAV_RW), SPLITSTONE_LINKED(Mix_QuickLoad_RAW),
    SPLITSTONE_LINKED(Mix_FreeChunk),    SPLITSTONE_LINKED(Mix_PlayChannelTimed), SPLITSTONE_LINKED(Mix_HaltChannel),
    SPLITSTONE_LINKED(Mix_Volume),       SPLITSTONE_LINKED(Mix_Pause),        SPLITSTONE_LINKED(Mix_Resume),
    SPLITSTONE_LINKED(IMG_Init),         SPLITSTONE_LINKED(IMG_LoadTyped_RW), SPLITSTONE_LINKED(IMG_LoadSizedSVG_RW),
    SPLITSTONE_LINKED(IMG_SavePNG),      SPLITSTONE_LINKED(IMG_SavePNG_RW),   SPLITSTONE_LINKED(IMG_SaveJPG_RW),
};
#undef SPLITSTONE_LINKED

// Names of the desktop's library files that the linked-in libraries stand for.
bool IsLinked(std::string_view name) {
    return name.starts_with("libSDL2_mixer") || name.starts_with("libSDL2_image");
}

} // namespace

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    error.clear();
    for (const char* name : names)
        if (IsLinked(name)) return std::unique_ptr<SharedLibrary>(new SharedLibrary(nullptr, name));
    for (const char* name : names) {
        if (!error.empty()) error += "; ";
        error += std::string(name) + " is not linked into this build";
    }
    return nullptr;
}

SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::Symbol(const char* symbol) const {
    for (const LinkedSymbol& s : kLinked)
        if (std::strcmp(s.name, symbol) == 0) return s.address;
    return nullptr;
}

} // namespace engine

#endif // __EMSCRIPTEN__
