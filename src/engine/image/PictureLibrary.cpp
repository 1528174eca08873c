#include "engine/image/PictureLibrary.h"

#include "engine/os/SharedLibrary.h"

namespace engine {

bool PictureLibrary::Bind(const SharedLibrary& library) {
    const bool all = library.Bind(init, "IMG_Init") && library.Bind(loadTyped, "IMG_LoadTyped_RW") &&
                     library.Bind(saveJpg, "IMG_SaveJPG_RW") && library.Bind(savePng, "IMG_SavePNG_RW") &&
                     library.Bind(savePngFile, "IMG_SavePNG");
    // IMG_Init does not stack; one call for the process is what SDL_image asks for.
    if (all) init(IMG_INIT_JPG | IMG_INIT_PNG);
    return all;
}

const PictureLibrary* PictureLibrary::Get() {
    return LoadLibraryOnce<PictureLibrary>("picture file", "photos and pictures cannot be read or written",
                                           {"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
}

} // namespace engine
