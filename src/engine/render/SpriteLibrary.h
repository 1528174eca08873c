#pragma once
/// The game's sprites by name: each one is assets/art/<name>.svg, parsed on first use and
/// kept for the life of the process. The library knows sizes and borders; the pixels live
/// in the renderer's atlas, which rasterises them at the window's pixel scale.

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class SvgImage;

/// What is known about one sprite, independent of any window.
struct SpriteInfo {
    SpriteId id = 0;                       ///< the sprite
    Vec2 size{};                           ///< native size in design pixels
    std::array<float, 4> slice{0, 0, 0, 0}; ///< nine-slice borders l, t, r, b in design pixels
    const SvgImage* svg = nullptr;         ///< the document
};

/// The sprites of one render service (RenderSystem owns one, so art one app adds is never
/// seen by another). The static functions reach the current render service's library and
/// find nothing without one. Main thread only.
class SpriteLibrary {
public:
    SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;
    ~SpriteLibrary();

    /// The sprite's info, loading its SVG on first use; nullptr when it has no usable art
    /// (one error line naming it, the first time only).
    static const SpriteInfo* Find(SpriteId id);
    /// Find by name.
    static const SpriteInfo* Find(std::string_view name) { return Find(InternSprite(name)); }
    /// Native size in design pixels, (0, 0) when the sprite has no art.
    static Vec2 NativeSize(SpriteId id);
    /// Registers art from SVG text under `name` (generated art, tests); replaces earlier art
    /// of that name. False, with a log line, when the text is no usable SVG.
    static bool AddSvg(std::string_view name, std::string_view svgText);
    /// The folder the art files are read from (the assets folder's art/).
    static std::filesystem::path ArtDir();
    /// Bumped whenever art is replaced, so atlases know to rasterise again (0 without a
    /// render service).
    static unsigned Generation();
    /// Forgets everything loaded (tests).
    static void Reset();

    /// Find, in this library.
    const SpriteInfo* Lookup(SpriteId id);
    /// AddSvg, in this library.
    bool Add(std::string_view name, std::string_view svgText);
    /// Generation, of this library.
    unsigned Version() const { return generation_; }
    /// Reset, of this library.
    void Forget();

private:
    struct Entry {
        bool tried = false;
        std::unique_ptr<SvgImage> svg;
        SpriteInfo info;
        void Fill(SpriteId id);
    };
    std::unordered_map<SpriteId, Entry> entries_;
    unsigned generation_ = 1;
};

} // namespace engine
