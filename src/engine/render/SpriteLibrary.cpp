/*
 * Keeps one cache entry per sprite id and hands out pointers into that cache. Find, AddSvg,
 * Generation and Reset go through Current() to the current render system's library, and do nothing
 * or return an empty result without one. Lookup fills an entry from its art file on first request,
 * Add fills it from text, and both finish in Entry::Fill so that info matches the document held.
 * Add and Forget raise the generation; a first load does not.
 */
#include "engine/render/SpriteLibrary.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/os/AssetReader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SvgImage.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {
SpriteLibrary* Current() {
    RenderSystem* render = RenderSystem::Current();
    return render ? &render->Sprites() : nullptr;
}

// Sprite names can be built from saved indices ("st_bg_0" + n); whatever they hold, they
// must name a file inside the art folder and nothing else.
bool SafeName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    // Single dots pass the loop, so "a..b" gets this far and is refused only here.
    return name.find("..") == std::string_view::npos;
}

} // namespace

std::filesystem::path SpriteLibrary::ArtDir() { return Resources::AssetDir() / "art"; }

// Without a document, info stays at its defaults, id 0 included. The svg pointer in info is
// borrowed from this entry, so Fill must run again whenever svg is replaced.
void SpriteLibrary::Entry::Fill(SpriteId id) {
    info = SpriteInfo{};
    if (!svg) return;
    info.id = id;
    info.size = svg->Size();
    info.slice = svg->Slice();
    info.svg = svg.get();
}

SpriteLibrary::SpriteLibrary() = default;
SpriteLibrary::~SpriteLibrary() = default;

const SpriteInfo* SpriteLibrary::Find(SpriteId id) {
    SpriteLibrary* library = Current();
    return library ? library->Lookup(id) : nullptr;
}

Vec2 SpriteLibrary::NativeSize(SpriteId id) {
    const SpriteInfo* s = Find(id);
    return s ? s->size : Vec2{};
}

bool SpriteLibrary::AddSvg(std::string_view name, std::string_view svgText) {
    SpriteLibrary* library = Current();
    if (!library) {
        Log::Warning("sprite '", name, "' not added: no render service");
        return false;
    }
    return library->Add(name, svgText);
}

unsigned SpriteLibrary::Generation() {
    const SpriteLibrary* library = Current();
    return library ? library->Version() : 0;
}

void SpriteLibrary::Reset() {
    if (SpriteLibrary* library = Current()) library->Forget();
}

const SpriteInfo* SpriteLibrary::Lookup(SpriteId id) {
    if (id == 0) return nullptr;
    Entry& e = entries_[id];
    if (!e.tried) {
        // Set before loading, so a bad name or missing file is logged once and not retried until
        // Forget drops the entry.
        e.tried = true;
        const std::string_view name = SpriteName(id);
        if (!SafeName(name)) Log::Error("sprite '", name, "' is not a valid art name");
        else {
            const std::string file = "art/" + std::string(name) + ".svg";
            const std::string path = AssetReader::Locate(file);
            if (path.empty()) Log::Error("sprite '", name, "' has no art file ", (ArtDir() / (std::string(name) + ".svg")).string());
            else e.svg = SvgImage::FromFile(path);
        }
        e.Fill(id);
    }
    return e.svg ? &e.info : nullptr;
}

bool SpriteLibrary::Add(std::string_view name, std::string_view svgText) {
    // Parsed before the entry is touched: text that fails leaves earlier art and the generation as
    // they were.
    auto svg = SvgImage::FromText(svgText, name);
    if (!svg) return false;
    const SpriteId id = InternSprite(name);
    Entry& e = entries_[id];
    // Keeps a later Lookup from loading the art file over this art.
    e.tried = true;
    e.svg = std::move(svg);
    e.Fill(id);
    ++generation_;
    return true;
}

void SpriteLibrary::Forget() {
    // Pointers returned by Lookup end here; the next Lookup of an id starts afresh from its file,
    // even where Add had supplied the art.
    entries_.clear();
    ++generation_;
}

} // namespace engine
