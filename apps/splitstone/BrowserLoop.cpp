#ifdef __EMSCRIPTEN__

#include "BrowserLoop.h"

#include <cstdio>

#include <emscripten.h>

namespace {

void Step(void* arg) {
    auto* app = static_cast<engine::App*>(arg);
    if (app->StepFrame()) return;
    emscripten_cancel_main_loop();
    app->Shutdown();
    const int code = app->OutputFailed() ? 1 : 0;
    // Closes the store, whose last commit goes to the browser's storage.
    delete app;
    EM_ASM({ if (Module.splitstoneFinished) Module.splitstoneFinished($0); }, code);
}

} // namespace

int RunInBrowser(engine::AppDef def) {
    // Frames come when the browser draws; nothing waits for a frame's moment.
    def.paceFrames = false;
    // On the heap: the browser's loop outlives main's frame.
    auto* app = new engine::App(std::move(def));
    if (!app->Ok()) {
        std::fprintf(stderr, "splitstone: %s\n", app->ErrorText().c_str());
        delete app;
        return 2;
    }
    // 0: at the browser's frame rate; true: main goes no further, the page keeps running.
    emscripten_set_main_loop_arg(&Step, app, 0, true);
    return 0;
}

#endif // __EMSCRIPTEN__
