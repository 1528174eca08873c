#pragma once
/// The fonts of the game as a fallback chain: Noto Sans CJK first (Chinese, Japanese and the
/// common Latin and Cyrillic design), then Noto Sans for the letters it lacks (Turkish ş ğ ı İ
/// and more of Latin Extended-A). Both ship with the game's assets (fonts/, read through the
/// AssetReader), never from the system's font folders. Every font file is read once. An opened face
/// costs about two megabytes of FreeType tables for the CJK font whatever its size, so each
/// file has one plain and one outlined face that are switched to the size (and outline
/// width) asked for, instead of a face per size: text comes out pixel for pixel the same.

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/TextSizeCache.h"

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
    /// font file cannot be found or opened. The face is shared: it stays at this size and
    /// outline only until the next Get for the same chain entry, weight and kind (plain or
    /// outlined) asks for another, so use it before asking again. A plain and an outlined
    /// face are never the same face.
    _TTF_Font* Get(int pixelSize, bool bold, int outline = 0, int chainIndex = 0);
    /// The plain face of chain entry `chainIndex` at whatever size it has now, for questions
    /// that do not depend on the size (which characters it provides); nullptr as for Get.
    _TTF_Font* GetAnySize(bool bold, int chainIndex = 0);
    /// True when the primary font file was found.
    bool Available();
    /// Number of fonts found for the chain: 0 without the primary, 1 without a fallback.
    int ChainLength();
    /// The file used for the regular or bold face of the primary font (empty when none).
    std::filesystem::path FontFile(bool bold);
    /// The file of chain entry `chainIndex` (empty past the end of the chain).
    std::filesystem::path ChainFile(int chainIndex, bool bold);
    /// Sizes measured with these fonts; forgotten when the fonts are looked for again.
    TextSizeCache& MeasuredSizes() { return measured_; }
    /// Looks for the font files again (after SPLITSTONE_FONT, SPLITSTONE_FALLBACK_FONT or the
    /// asset folders changed; tests).
    void Reset();

private:
    struct FontFiles {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    // Larger than any font the build bundles, whole collections included.
    static constexpr size_t MAX_FONT_BYTES = 64u << 20;

    void Locate();
    bool Start();
    const std::string* Bytes(const std::filesystem::path& file);
    _TTF_Font* Open(int pixelSize, bool bold, int chainIndex);
    // A shared face and the size and outline it is set to now.
    struct SharedFace {
        _TTF_Font* face = nullptr;
        int pixelSize = 0;
        int outline = 0;
    };
    _TTF_Font* FixedSize(int pixelSize, bool bold, int outline, int chainIndex);
    void CloseAll();

    bool started_ = false;
    bool located_ = false;
    bool reported_ = false;
    bool fallbackReported_ = false;
    std::vector<FontFiles> chain_;
    // By chain entry, weight and outlined or not.
    std::map<std::tuple<int, bool, bool>, SharedFace> faces_;
    // Faces of a font that cannot change size (a bitmap font named by SPLITSTONE_FONT), by
    // size, weight, outline and chain entry: the old way, one face per size.
    std::map<std::tuple<int, bool, int, int>, _TTF_Font*> fixed_;
    // The bytes of each font file, which its faces read from while they are open.
    std::map<std::filesystem::path, std::string> files_;
    TextSizeCache measured_;
    FontLibrary* previous_ = nullptr;
};

} // namespace engine
