#pragma once
/// The fonts of the game as a fallback chain: Noto Sans CJK first (Chinese, Japanese and the
/// common Latin and Cyrillic design), then Noto Sans for the letters it lacks (Turkish ş ğ ı İ
/// and more of Latin Extended-A), each opened at the sizes text asks for.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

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

    /// Face `chainIndex` of the chain (0: the primary font) at `pixelSize` pixels, bold or
    /// regular, with an outline of `outline` pixels; nullptr (after one logged line) when the
    /// font file cannot be found or opened.
    _TTF_Font* Get(int pixelSize, bool bold, int outline = 0, int chainIndex = 0);
    /// True when the primary font file was found.
    bool Available();
    /// Number of fonts found for the chain: 0 without the primary, 1 without a fallback.
    int ChainLength();
    /// The file used for the regular or bold face of the primary font (empty when none).
    std::filesystem::path FontFile(bool bold);
    /// The file of chain entry `chainIndex` (empty past the end of the chain).
    std::filesystem::path ChainFile(int chainIndex, bool bold);
    /// Looks for the font files again (after SPLITSTONE_FONT or SPLITSTONE_FALLBACK_FONT
    /// changed; tests).
    void Reset();

private:
    struct FontFiles {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };

    FontLibrary() = default;
    void Locate();
    bool Start();

    bool started_ = false;
    bool located_ = false;
    bool reported_ = false;
    bool fallbackReported_ = false;
    std::vector<FontFiles> chain_;
    std::map<std::tuple<int, bool, int, int>, _TTF_Font*> faces_;
};

} // namespace engine
