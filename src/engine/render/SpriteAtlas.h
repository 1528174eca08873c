#pragma once
/// Sprite pixels at one pixel scale, packed into a few large textures. Sprites are
/// rasterised the first time they are asked for; a new scale (window resize, another
/// display) drops everything and they are rasterised again as they are drawn.

#include <unordered_map>
#include <vector>

#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Where one sprite's pixels are.
struct AtlasSprite {
    const Texture* page = nullptr; ///< the texture holding it
    Rect uv{};                     ///< its part of the page, 0..1, origin top left
    float pixelWidth = 0.0f;       ///< width in page pixels
    float pixelHeight = 0.0f;      ///< height in page pixels
};

/// How to lay out an atlas.
struct SpriteAtlasDef {
    int pageSize = 1024; ///< side of a shared page in pixels (a page grows down to it as it fills)
    int padding = 2;     ///< empty pixels around each sprite, so filtering never bleeds
};

/// The packed sprites of one renderer.
class SpriteAtlas {
public:
    /// An empty atlas at scale 1.
    explicit SpriteAtlas(const SpriteAtlasDef& def = {}) : def_(def) {}

    /// Sets the pixels per design pixel; a change empties the atlas.
    void SetScale(float scale);
    /// The current scale.
    float Scale() const { return scale_; }
    /// The sprite's pixels, rasterising it now if needed; nullptr when it has no art.
    const AtlasSprite* Get(SpriteId id);
    /// Rasterises every sprite of `ids` not held yet (the new sprites of a frame), packed
    /// together; `ids` is left holding those. Cheaper and tighter than one Get at a time.
    void Prepare(std::vector<SpriteId>& ids);
    /// The pages (shared ones first filled, then any sprite too large to share one).
    const std::vector<TexturePtr>& Pages() const { return pages_; }
    /// Sprites held.
    size_t SpriteCount() const { return sprites_.size(); }
    /// Drops every sprite and page.
    void Clear();

private:
    struct Shelf { int y = 0, height = 0, x = 0; };
    struct Page { TexturePtr texture; std::vector<Shelf> shelves; int nextY = 0; bool shared = true; };
    bool Place(Page& page, int w, int h, int& outX, int& outY);
    void Grow(Page& page);
    static void Blit(Image& dst, const Image& src, int x, int y, int pad);

    SpriteAtlasDef def_;
    float scale_ = 1.0f;
    unsigned generation_ = 0;
    std::unordered_map<SpriteId, AtlasSprite> sprites_;
    std::unordered_map<SpriteId, bool> missing_;
    std::vector<Page> pageInfo_;
    std::vector<TexturePtr> pages_;
};

} // namespace engine
