#include "engine/text/FontLibrary.h"

#include <array>
#include <cstdlib>

#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Where Debian (fonts-noto-cjk) and the other common distributions put the CJK faces.
constexpr std::array<const char*, 4> FONT_DIRS = {
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/noto-cjk",
    "/usr/share/fonts/google-noto-cjk",
    "/usr/share/fonts/opentype/noto-cjk",
};

// Face 2 of the Noto CJK collections is the Simplified Chinese one; the game's Chinese
// texts are Simplified, and its Latin and Cyrillic glyphs are the same in every face.
long FaceIndex(const std::filesystem::path& file) { return file.extension() == ".ttc" ? 2 : 0; }

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() { Reset(); }

void FontLibrary::Reset() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face);
    faces_.clear();
    if (started_) TTF_Quit();
    started_ = located_ = reported_ = false;
    regular_.clear();
    bold_.clear();
}

void FontLibrary::Locate() {
    if (located_) return;
    located_ = true;
    if (const char* env = std::getenv("SPLITSTONE_FONT"); env) {
        // An explicit choice wins, even an empty or wrong one (that is how tests get "no font").
        if (IsFile(env)) regular_ = bold_ = env;
        return;
    }
    for (const char* dir : FONT_DIRS) {
        const std::filesystem::path base(dir);
        if (regular_.empty() && IsFile(base / "NotoSansCJK-Regular.ttc")) regular_ = base / "NotoSansCJK-Regular.ttc";
        if (bold_.empty() && IsFile(base / "NotoSansCJK-Bold.ttc")) bold_ = base / "NotoSansCJK-Bold.ttc";
    }
    if (bold_.empty()) bold_ = regular_; // the regular face drawn instead reads fine
    if (regular_.empty()) regular_ = bold_;
}

bool FontLibrary::Available() {
    Locate();
    return !regular_.empty();
}

std::filesystem::path FontLibrary::FontFile(bool bold) {
    Locate();
    return bold ? bold_ : regular_;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline) {
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512; // a runaway scale must not ask FreeType for a poster
    const auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;

    if (!Available()) {
        if (!reported_) Log::Error("no CJK font found: install the Debian package fonts-noto-cjk; text is not drawn");
        reported_ = true;
        return nullptr;
    }
    if (!started_) {
        if (TTF_Init() != 0) {
            if (!reported_) Log::Error("SDL_ttf cannot start: ", TTF_GetError(), "; text is not drawn");
            reported_ = true;
            return nullptr;
        }
        started_ = true;
    }
    const auto file = FontFile(bold);
    TTF_Font* face = TTF_OpenFontIndex(file.c_str(), pixelSize, FaceIndex(file));
    if (!face) {
        if (!reported_) Log::Error("cannot open the font ", file.string(), ": ", TTF_GetError(), "; text is not drawn");
        reported_ = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    faces_.emplace(key, face);
    return face;
}

} // namespace engine
