#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"

namespace engine {
namespace {
// The faces the build bundles with the assets (tools/fonts): cut to the game's characters,
// or, without the subsetter, the whole Debian collections.
constexpr const char* PRIMARY_REGULAR[] = {"fonts/NotoSansCJK-Regular.otf", "fonts/NotoSansCJK-Regular.ttc"};
constexpr const char* PRIMARY_BOLD[] = {"fonts/NotoSansCJK-Bold.otf", "fonts/NotoSansCJK-Bold.ttc"};
constexpr const char* FALLBACK_REGULAR[] = {"fonts/NotoSans-Regular.ttf"};
constexpr const char* FALLBACK_BOLD[] = {"fonts/NotoSans-Bold.ttf"};

// Face 2 of the Noto CJK collections is the Simplified Chinese one; the game's Chinese
// texts are Simplified, and its Latin and Cyrillic glyphs are the same in every face.
long FaceIndex(const std::filesystem::path& file) { return file.extension() == ".ttc" ? 2 : 0; }

std::filesystem::path FirstFound(const auto& names) {
    for (const char* name : names)
        if (std::string where = AssetReader::Locate(name); !where.empty()) return where;
    return {};
}

// A missing bold face is drawn with the regular one, which reads fine.
std::pair<std::filesystem::path, std::filesystem::path> Bundled(const auto& regularNames, const auto& boldNames) {
    std::filesystem::path regular = FirstFound(regularNames), bold = FirstFound(boldNames);
    if (bold.empty()) bold = regular;
    if (regular.empty()) regular = bold;
    return {regular, bold};
}

// An explicit choice wins, even an empty or wrong one (that is how tests get "no font").
std::filesystem::path Chosen(const char* env) { return AssetReader::Exists(env) ? env : std::filesystem::path(); }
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

const std::string* FontLibrary::Bytes(const std::filesystem::path& file) {
    if (auto it = files_.find(file); it != files_.end()) return &it->second;
    // Read whole, once: FreeType reads a face's tables and outlines straight from these
    // bytes, the same on a desktop, from a phone's package and from a web build's files.
    AssetBytes bytes = AssetReader::Read(file.string(), MAX_FONT_BYTES);
    if (!bytes.Ok() || bytes.bytes.empty()) {
        TTF_SetError("%s", bytes.Ok() ? "the file is empty" : bytes.error.c_str());
        return nullptr;
    }
    return &files_.emplace(file, std::move(bytes.bytes)).first->second;
}

void FontLibrary::Locate() {
    if (located_) return;
    located_ = true;
    FontFiles primary;
    if (const char* env = std::getenv("SPLITSTONE_FONT"); env) {
        primary.regular = primary.bold = Chosen(env);
    } else {
        auto [regular, bold] = Bundled(PRIMARY_REGULAR, PRIMARY_BOLD);
        primary = {regular, bold};
    }
    if (primary.regular.empty()) return; // without the primary font no text is drawn at all
    chain_.push_back(primary);

    FontFiles fallback;
    if (const char* env = std::getenv("SPLITSTONE_FALLBACK_FONT"); env) {
        fallback.regular = fallback.bold = Chosen(env);
    } else {
        auto [regular, bold] = Bundled(FALLBACK_REGULAR, FALLBACK_BOLD);
        fallback = {regular, bold};
    }
    if (fallback.regular.empty()) {
        Log::Warning("the fallback font ", FALLBACK_REGULAR[0], " is not in ", AssetReader::RootsText(),
                     " (the build bundles it from the Debian package fonts-noto-core); "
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
        if (!reported_)
            Log::Error("the game's font ", PRIMARY_REGULAR[0], " is not in ", AssetReader::RootsText(),
                       ": rebuild the game (it bundles the font from the Debian package fonts-noto-cjk); text is not drawn");
        reported_ = true;
        return nullptr;
    }
    const auto file = ChainFile(chainIndex, bold);
    if (file.empty() || !Start()) return nullptr;
    TTF_Font* face = nullptr;
    if (const std::string* bytes = Bytes(file)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        face = stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, FaceIndex(file)) : nullptr;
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
