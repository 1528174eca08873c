#include "engine/render/SpriteLibrary.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/SvgImage.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {
struct Entry {
    bool tried = false;
    std::unique_ptr<SvgImage> svg;
    SpriteInfo info;
};
struct Library {
    std::unordered_map<SpriteId, Entry> entries;
    unsigned generation = 1;
};
Library& Lib() {
    static Library lib;
    return lib;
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
    return name.find("..") == std::string_view::npos;
}

void Fill(Entry& e, SpriteId id) {
    e.info = SpriteInfo{};
    if (!e.svg) return;
    e.info.id = id;
    e.info.size = e.svg->Size();
    e.info.slice = e.svg->Slice();
    e.info.svg = e.svg.get();
}
} // namespace

std::filesystem::path SpriteLibrary::ArtDir() { return Resources::AssetDir() / "art"; }

const SpriteInfo* SpriteLibrary::Find(SpriteId id) {
    if (id == 0) return nullptr;
    Entry& e = Lib().entries[id];
    if (!e.tried) {
        e.tried = true;
        const std::string_view name = SpriteName(id);
        if (!SafeName(name)) Log::Error("sprite '", name, "' is not a valid art name");
        else {
            const auto path = ArtDir() / (std::string(name) + ".svg");
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path, ec)) Log::Error("sprite '", name, "' has no art file ", path.string());
            else e.svg = SvgImage::FromFile(path);
        }
        Fill(e, id);
    }
    return e.svg ? &e.info : nullptr;
}

Vec2 SpriteLibrary::NativeSize(SpriteId id) {
    const SpriteInfo* s = Find(id);
    return s ? s->size : Vec2{};
}

bool SpriteLibrary::AddSvg(std::string_view name, std::string_view svgText) {
    auto svg = SvgImage::FromText(svgText, name);
    if (!svg) return false;
    const SpriteId id = InternSprite(name);
    Entry& e = Lib().entries[id];
    e.tried = true;
    e.svg = std::move(svg);
    Fill(e, id);
    ++Lib().generation;
    return true;
}

unsigned SpriteLibrary::Generation() { return Lib().generation; }

void SpriteLibrary::Reset() {
    Lib().entries.clear();
    ++Lib().generation;
}

} // namespace engine
