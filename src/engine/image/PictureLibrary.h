#pragma once
/// Picture files (SDL_image: JPEG and PNG), opened the first time a photo is read or a
/// picture is written, so a run that does neither never loads the codecs.

#include <SDL_image.h>

namespace engine {

class SharedLibrary;

/// The picture-file functions the decoder, the encoder and the screenshots call.
struct PictureLibrary {
    decltype(&IMG_Init) init = nullptr;
    decltype(&IMG_LoadTyped_RW) loadTyped = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpg = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
    decltype(&IMG_SavePNG) savePngFile = nullptr;

    /// Points every function into `library`; false when one is missing.
    bool Bind(const SharedLibrary& library);
    /// The library, opened (and its JPEG and PNG codecs started) on the first call;
    /// nullptr when it cannot be loaded (logged once: photos and pictures then fail with
    /// an error, the game plays on).
    static const PictureLibrary* Get();
};

} // namespace engine
