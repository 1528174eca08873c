#pragma once
/// The fonts of the game as a fallback chain: Noto Sans CJK first (Chinese, Japanese and the
/// common Latin and Cyrillic design), then Noto Sans for the letters it lacks (Turkish ş ğ ı İ
/// and more of Latin Extended-A), each opened at the sizes text asks for. Every font file is
/// mapped into memory once and each face at a new size is opened from that mapping on first
/// use, so the 20 MB CJK file is neither read again nor held twice.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

/// Owns SDL_ttf and every opened face; used from the main thread. The app owns one (so two
/// apps in one process share no faces); the newest living one is current.
class FontLibrary {
public:
    /// Becomes the current library (SDL_ttf starts on first use).
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    /// Closes its faces; the library that was current before becomes current again.
    ~FontLibrary();

    /// The app's library; outside any app (text tests, benchmarks) one made on first use
    /// for the rest of the process.
    static FontLibrary& Current();

    /// Face `chainIndex` of the chain (0: the primary font) at `pixelSize` pixels, bold or
    /// regular, with an outline of `outline` pixels; nullptr (after one logged line) when the
    /// font file cannot be found or opened.
    _TTF_Font* Get(int pixelSize, bool bold, int outline = 0, int chainIndex = 0);
    /// The same face for measuring only: the one Get opened if there is one, else a single
    /// face per chain entry and weight that is switched to the size and outline asked for,
    /// so measuring at a new size opens nothing. Draw nothing with it; it is only valid until
    /// the next call.
    _TTF_Font* GetForMeasure(int pixelSize, bool bold, int outline = 0, int chainIndex = 0);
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
    // A font file mapped read-only; FreeType reads its tables straight from the pages.
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
    };

    void Locate();
    bool Start();
    const MappedFile* Map(const std::filesystem::path& file);
    _TTF_Font* Open(int pixelSize, bool bold, int chainIndex);
    // A face kept for measuring, and the size and outline it is set to now.
    struct Measurer {
        _TTF_Font* face = nullptr;
        int pixelSize = 0;
        int outline = 0;
    };
    void CloseAll();

    bool started_ = false;
    bool located_ = false;
    bool reported_ = false;
    bool fallbackReported_ = false;
    std::vector<FontFiles> chain_;
    std::map<std::tuple<int, bool, int, int>, _TTF_Font*> faces_;
    std::map<std::filesystem::path, MappedFile> files_;
    std::map<std::pair<bool, int>, Measurer> measurers_;
    FontLibrary* previous_ = nullptr;
};

} // namespace engine
