#pragma once
/// A shared library opened while the game runs. The libraries that only some runs need
/// (drawing SVG art, mixing sound, reading and writing picture files) are opened on first
/// use: each brings dozens of libraries of its own, and loading them all at start-up is most
/// of what a headless run would otherwise spend before its first frame.

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
public:
    /// Opens the first of `names` (file names the system's loader finds, with their version
    /// suffix) that loads; nullptr, with the loader's reason in `error`, when none does.
    static std::unique_ptr<SharedLibrary> Open(std::initializer_list<const char*> names, std::string& error);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    /// The library's file name as opened.
    const std::string& Name() const { return name_; }
    /// The address of `symbol` in the library or in one it depends on; nullptr when absent.
    void* Symbol(const char* symbol) const;
    /// Points `function` at `symbol`; false (and `function` null) when the symbol is absent.
    template <class F> bool Bind(F*& function, const char* symbol) const {
        function = reinterpret_cast<F*>(Symbol(symbol));
        return function != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* handle_;
    std::string name_;
};

/// Opens the first of `names` for `Api`, a struct of function pointers whose
/// `bool Bind(const SharedLibrary&)` points them all; logs one error naming `what` and
/// `without` (what the game does then) when the library or a function is missing.
std::unique_ptr<SharedLibrary> OpenLibraryFor(const char* what, const char* without, std::initializer_list<const char*> names);
/// Logs that `library` lacks a function `what` needs.
void LogMissingFunction(const char* what, const char* without, const SharedLibrary& library);

/// `Api`'s functions, loaded on the first call and kept for the rest of the run; nullptr
/// (logged once) when they cannot be loaded. Process-wide on purpose: a loaded library is
/// the process's (the system loader shares it between every app in the process), and the
/// table holds nothing but addresses in it.
template <class Api> const Api* LoadLibraryOnce(const char* what, const char* without, std::initializer_list<const char*> names) {
    struct Loaded {
        std::unique_ptr<SharedLibrary> library;
        Api api;
    };
    static const std::unique_ptr<Loaded> loaded = [&]() -> std::unique_ptr<Loaded> {
        auto library = OpenLibraryFor(what, without, names);
        if (!library) return nullptr;
        auto l = std::make_unique<Loaded>();
        if (!l->api.Bind(*library)) {
            LogMissingFunction(what, without, *library);
            return nullptr;
        }
        l->library = std::move(library);
        return l;
    }();
    return loaded ? &loaded->api : nullptr;
}

} // namespace engine
