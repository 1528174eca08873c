#include "engine/os/BrowserFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void BrowserFiles::Persist() {
#ifdef __EMSCRIPTEN__
    // The page's script owns the IndexedDB mount; it coalesces overlapping copies.
    EM_ASM({ if (Module.splitstonePersist) Module.splitstonePersist(); });
#endif
}

} // namespace engine
