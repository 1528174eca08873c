#include "engine/os/SharedLibrary.h"

#include "engine/core/Log.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

#ifndef __EMSCRIPTEN__ // the page links every library in: engine/os/LinkedLibrary.cpp

std::unique_ptr<SharedLibrary> SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    error.clear();
    for (const char* name : names) {
        // Symbols resolved now: a library that loads but lacks what it needs fails here,
        // not in the middle of a frame.
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))
            return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, name));
        const char* why = dlerror();
        if (!error.empty()) error += "; ";
        error += why ? why : name;
    }
    return nullptr;
}

SharedLibrary::~SharedLibrary() {
    // Never closed: other libraries may keep pointers into it (GLib types, SDL callbacks),
    // and the loader frees everything at exit anyway.
}

void* SharedLibrary::Symbol(const char* symbol) const { return dlsym(handle_, symbol); }
#endif

std::unique_ptr<SharedLibrary> OpenLibraryFor(const char* what, const char* without, std::initializer_list<const char*> names) {
    std::string error;
    auto library = SharedLibrary::Open(names, error);
    if (!library) Log::Error("the ", what, " library cannot be loaded (", error, "); ", without);
    return library;
}

void LogMissingFunction(const char* what, const char* without, const SharedLibrary& library) {
    Log::Error("the ", what, " library ", library.Name(), " lacks a function the game needs; ", without);
}

} // namespace engine
