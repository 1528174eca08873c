#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Where Debian (fonts-noto-core) and the other common distributions put Noto Sans.
constexpr std::array<const char*, 4> FALLBACK_DIRS = {
    "/usr/share/fonts/truetype/noto",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/google-noto",
    "/usr/share/fonts/truetype/noto-core",
};

// Face 2 of the Noto CJK collections is the Simplified Chinese one; the game's Chinese
// texts are Simplified, and its Latin and Cyrillic glyphs are the same in every face.
long FaceIndex(const std::filesystem::path& file) { return file.extension() == ".ttc" ? 2 : 0; }

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Looks for `regularName` and `boldName` in `dirs`, the first hit of each winning; a missing
// bold face is drawn with the regular one, which reads fine.
std::pair<std::filesystem::path, std::filesystem::path> Search(const auto& dirs, const char* regularName,
                                                               const char* boldName) {
    std::filesystem::path regular, bold;
    for (const char* dir : dirs) {
        const std::filesystem::path base(dir);
        if (regular.empty() && IsFile(base / regularName)) regular = base / regularName;
        if (bold.empty() && IsFile(base / boldName)) bold = base / boldName;
    }
    if (bold.empty()) bold = regular;
    if (regular.empty()) regular = bold;
    return {regular, bold};
}
} // namespace

namespace {
FontLibrary* g_current = nullptr;
} // namespace

FontLibrary::FontLibrary() : previous_(g_current) { g_current = this; }

FontLibrary::~FontLibrary() {
    CloseAll();
    if (g_current == this) g_current = previous_;
}

FontLibrary& FontLibrary::Current() {
    if (g_current) return *g_current;
    // Only for code that runs outside any app; it stays for the rest of the process.
    static FontLibrary outside;
    return outside;
}

void FontLibrary::CloseAll() {
    for (auto& [key, shared] : faces_) TTF_CloseFont(shared.face);
    faces_.clear();
    for (auto& [key, face] : fixed_) TTF_CloseFont(face);
    fixed_.clear();
    for (auto& [path, file] : files_) munmap(file.data, file.size);
    files_.clear();
    if (started_) TTF_Quit();
    started_ = false;
}

void FontLibrary::Reset() {
    CloseAll();
    located_ = reported_ = fallbackReported_ = false;
    chain_.clear();
    measured_.Clear();
}

const FontLibrary::MappedFile* FontLibrary::Map(const std::filesystem::path& file) {
    if (auto it = files_.find(file); it != files_.end()) return &it->second;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        data = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd); // the mapping stays valid without the descriptor
    if (data == MAP_FAILED) return nullptr;
    return &files_.emplace(file, MappedFile{data, static_cast<size_t>(st.st_size)}).first->second;
}

void FontLibrary::Locate() {
    if (located_) return;
    located_ = true;
    FontFiles primary;
    if (const char* env = std::getenv("SPLITSTONE_FONT"); env) {
        // An explicit choice wins, even an empty or wrong one (that is how tests get "no font").
        if (IsFile(env)) primary.regular = primary.bold = env;
    } else {
        auto [regular, bold] = Search(FONT_DIRS, "NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc");
        primary = {regular, bold};
    }
    if (primary.regular.empty()) return; // without the primary font no text is drawn at all
    chain_.push_back(primary);

    FontFiles fallback;
    if (const char* env = std::getenv("SPLITSTONE_FALLBACK_FONT"); env) {
        if (IsFile(env)) fallback.regular = fallback.bold = env;
    } else {
        auto [regular, bold] = Search(FALLBACK_DIRS, "NotoSans-Regular.ttf", "NotoSans-Bold.ttf");
        fallback = {regular, bold};
    }
    if (fallback.regular.empty()) {
        Log::Warning("no fallback font (Noto Sans) found: install the Debian package fonts-noto-core; "
                     "letters the CJK font lacks, such as Turkish ş ğ ı İ, show as boxes");
        fallbackReported_ = true;
        return;
    }
    chain_.push_back(fallback);
}

bool FontLibrary::Available() { return ChainLength() > 0; }

int FontLibrary::ChainLength() {
    Locate();
    return static_cast<int>(chain_.size());
}

std::filesystem::path FontLibrary::FontFile(bool bold) { return ChainFile(0, bold); }

std::filesystem::path FontLibrary::ChainFile(int chainIndex, bool bold) {
    Locate();
    if (chainIndex < 0 || chainIndex >= static_cast<int>(chain_.size())) return {};
    const FontFiles& files = chain_[static_cast<size_t>(chainIndex)];
    return bold ? files.bold : files.regular;
}

bool FontLibrary::Start() {
    if (started_) return true;
    if (TTF_Init() != 0) {
        if (!reported_) Log::Error("SDL_ttf cannot start: ", TTF_GetError(), "; text is not drawn");
        reported_ = true;
        return false;
    }
    started_ = true;
    return true;
}

namespace {
int ClampSize(int pixelSize) {
    // A runaway scale must not ask FreeType for a poster.
    return std::clamp(pixelSize, 1, 512);
}
} // namespace

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, int outline, int chainIndex) {
    pixelSize = ClampSize(pixelSize);
    outline = std::max(0, outline);
    if (!fixed_.empty())
        if (auto it = fixed_.find(std::make_tuple(pixelSize, bold, outline, chainIndex)); it != fixed_.end()) return it->second;
    const auto key = std::make_tuple(chainIndex, bold, outline > 0);
    SharedFace& shared = faces_[key];
    if (!shared.face) {
        shared.face = Open(pixelSize, bold, chainIndex);
        if (!shared.face) {
            faces_.erase(key);
            return nullptr;
        }
        shared.pixelSize = pixelSize;
        Log::Debug("font face opened: ", ChainFile(chainIndex, bold).filename().string(), bold ? ", bold" : "",
                   outline > 0 ? ", outlined" : "");
    }
    // Each switch drops SDL_ttf's glyph cache of that face; texts of one size and effect
    // (every stone's HP number) follow each other and keep it.
    if (shared.pixelSize != pixelSize) {
        if (TTF_SetFontSize(shared.face, pixelSize) != 0) return FixedSize(pixelSize, bold, outline, chainIndex);
        shared.pixelSize = pixelSize;
    }
    if (shared.outline != outline) {
        TTF_SetFontOutline(shared.face, outline);
        shared.outline = outline;
    }
    return shared.face;
}

TTF_Font* FontLibrary::GetAnySize(bool bold, int chainIndex) {
    if (auto it = faces_.find(std::make_tuple(chainIndex, bold, false)); it != faces_.end()) return it->second.face;
    return Get(32, bold, 0, chainIndex);
}

TTF_Font* FontLibrary::FixedSize(int pixelSize, bool bold, int outline, int chainIndex) {
    TTF_Font* face = Open(pixelSize, bold, chainIndex);
    if (!face) return nullptr;
    if (outline > 0) TTF_SetFontOutline(face, outline);
    fixed_.emplace(std::make_tuple(pixelSize, bold, outline, chainIndex), face);
    Log::Debug("font face opened: ", ChainFile(chainIndex, bold).filename().string(), " at ", pixelSize,
               " px only (it cannot change size)");
    return face;
}

TTF_Font* FontLibrary::Open(int pixelSize, bool bold, int chainIndex) {
    if (!Available()) {
        if (!reported_) Log::Error("no CJK font found: install the Debian package fonts-noto-cjk; text is not drawn");
        reported_ = true;
        return nullptr;
    }
    const auto file = ChainFile(chainIndex, bold);
    if (file.empty() || !Start()) return nullptr;
    TTF_Font* face = nullptr;
    if (const MappedFile* mapped = Map(file)) {
        SDL_RWops* bytes = SDL_RWFromConstMem(mapped->data, static_cast<int>(mapped->size));
        face = bytes ? TTF_OpenFontIndexRW(bytes, 1, pixelSize, FaceIndex(file)) : nullptr;
        // SDL_ttf hands FreeType a read callback, so the face's tables are copies in its own
        // memory by now: the pages read for them need not stay in this process. Glyph
        // outlines read later fault in again from the page cache.
        madvise(mapped->data, mapped->size, MADV_DONTNEED);
    } else {
        TTF_SetError("cannot read the file");
    }
    if (!face) {
        if (chainIndex == 0) {
            if (!reported_) Log::Error("cannot open the font ", file.string(), ": ", TTF_GetError(), "; text is not drawn");
            reported_ = true;
        } else if (!fallbackReported_) {
            Log::Warning("cannot open the fallback font ", file.string(), ": ", TTF_GetError(),
                         "; letters the primary font lacks show as boxes");
            fallbackReported_ = true;
        }
        return nullptr;
    }
    return face;
}

} // namespace engine
