#pragma once
/// The game's sprites by name: each one is assets/art/<name>.svg, parsed on first use and
/// kept for the life of the process. The library knows sizes and borders; the pixels live
/// in the renderer's atlas, which rasterises them at the window's pixel scale.

#include <array>
#include <filesystem>
#include <string_view>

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

/// Static access to the sprites (main thread only).
class SpriteLibrary {
public:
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
    /// Bumped whenever art is replaced, so atlases know to rasterise again.
    static unsigned Generation();
    /// Forgets everything loaded (tests).
    static void Reset();
};

} // namespace engine
