#pragma once
/// The one font of the game (Noto Sans CJK covers Latin, Turkish, Cyrillic, Chinese and
/// Japanese, so no glyph fallback is needed) opened at the sizes text asks for.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace engine {

/// Owns SDL_ttf and every opened face; a named singleton used from the main thread.
class FontLibrary {
public:
    /// The library (SDL_ttf starts on first use).
    static FontLibrary& Instance();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// The face at `pixelSize` pixels, bold or regular, with an outline of `outline` pixels;
    /// nullptr (after one logged error) when no font file can be found or opened.
    _TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
    /// True when a font file was found.
    bool Available();
    /// The file used for the regular or bold face (empty when none was found).
    std::filesystem::path FontFile(bool bold);
    /// Looks for the font files again (after SPLITSTONE_FONT changed; tests).
    void Reset();

private:
    FontLibrary() = default;
    void Locate();

    bool started_ = false;
    bool located_ = false;
    bool reported_ = false;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::tuple<int, bool, int>, _TTF_Font*> faces_;
};

} // namespace engine
