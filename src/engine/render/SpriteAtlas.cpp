#include "engine/render/SpriteAtlas.h"

#include <cmath>
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SvgImage.h"

namespace engine {
namespace {
constexpr int GROW_STEP = 128;
constexpr int SETTLE_FRAMES = 90;
} // namespace

void SpriteAtlas::SetScale(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return;
    if (std::fabs(scale - scale_) < 1e-4f) return;
    scale_ = scale;
    Clear();
}

void SpriteAtlas::Clear() {
    sprites_.clear();
    missing_.clear();
    pageInfo_.clear();
    pages_.clear();
}

const AtlasSprite* SpriteAtlas::Get(SpriteId id) {
    if (generation_ != SpriteLibrary::Generation()) {
        generation_ = SpriteLibrary::Generation();
        Clear();
    }
    if (auto it = sprites_.find(id); it != sprites_.end()) return &it->second;
    if (missing_.count(id)) return nullptr;
    const SpriteInfo* info = SpriteLibrary::Find(id);
    Image pixels;
    if (info) pixels = info->svg->Rasterize(scale_);
    if (!pixels.Valid()) {
        missing_[id] = true;
        return nullptr;
    }

    const int w = pixels.width + 2 * def_.padding, h = pixels.height + 2 * def_.padding;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (w <= def_.pageSize / 2 && h <= def_.pageSize / 2) {
        // A page whose pixels the window's renderer took over is closed: it cannot be drawn on.
        for (Page& p : pageInfo_)
            if (p.shared && !p.texture->PixelsReleased() && Place(p, w, h, x, y)) { page = &p; break; }
        if (!page) {
            Page fresh;
            Image blank;
            blank.width = def_.pageSize;
            fresh.texture = std::make_shared<Texture>(std::move(blank));
            // Only once no new sprite arrived for a while, so the bursts of a screen that
            // opens share a page rather than each closing one half empty.
            fresh.texture->SetPixelsDisposable(true, SETTLE_FRAMES);
            pageInfo_.push_back(std::move(fresh));
            page = &pageInfo_.back();
            Place(*page, w, h, x, y);
            Log::Debug("sprite atlas: shared page ", pageInfo_.size(), " opened after ", sprites_.size(), " sprites");
        }
        Grow(*page);
    } else {
        // Backgrounds and other large art get a texture of their own instead of wasting a page.
        Page own;
        own.shared = false;
        Image blank;
        blank.width = w;
        blank.height = h;
        blank.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u, 0);
        own.texture = std::make_shared<Texture>(std::move(blank));
        own.texture->SetPixelsDisposable(true); // written once, just below
        pageInfo_.push_back(std::move(own));
        page = &pageInfo_.back();
    }
    Blit(page->texture->EditImage(), pixels, x + def_.padding, y + def_.padding, def_.padding);
    pages_.clear();
    for (const Page& p : pageInfo_) pages_.push_back(p.texture);

    const float pw = static_cast<float>(page->texture->Width()), ph = static_cast<float>(page->texture->Height());
    AtlasSprite s;
    s.page = page->texture.get();
    s.pixelWidth = static_cast<float>(pixels.width);
    s.pixelHeight = static_cast<float>(pixels.height);
    s.uv = {static_cast<float>(x + def_.padding) / pw, static_cast<float>(y + def_.padding) / ph, s.pixelWidth / pw,
            s.pixelHeight / ph};
    return &(sprites_[id] = s);
}

void SpriteAtlas::Grow(Page& page) {
    // A page is only as tall as its shelves (in steps, so a few new sprites do not copy it
    // each time): most scenes fill a fraction of one, and until a window's renderer takes
    // them over its pixels are held twice, here and in the renderer.
    const int oldHeight = page.texture->Height();
    if (page.nextY <= oldHeight) return;
    const int newHeight = std::min(def_.pageSize, (page.nextY + GROW_STEP - 1) / GROW_STEP * GROW_STEP);
    Image& img = page.texture->EditImage();
    img.height = newHeight;
    img.rgba.resize(static_cast<size_t>(img.width) * static_cast<size_t>(newHeight) * 4u, 0);
    // The sprites already on it keep their pixels; their share of its height shrinks.
    const float ratio = static_cast<float>(oldHeight) / static_cast<float>(newHeight);
    for (auto& [id, sprite] : sprites_)
        if (sprite.page == page.texture.get()) {
            sprite.uv.y *= ratio;
            sprite.uv.h *= ratio;
        }
}

void SpriteAtlas::Prepare(std::vector<SpriteId>& ids) {
    if (generation_ != SpriteLibrary::Generation()) {
        generation_ = SpriteLibrary::Generation();
        Clear();
    }
    std::erase_if(ids, [this](SpriteId id) { return id == 0 || sprites_.count(id) || missing_.count(id); });
    if (ids.empty()) return;
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // Tallest first: each shelf then takes its height from the first sprite on it and the
    // ones after it fill it, where arrival order leaves short sprites alone on tall shelves.
    // The sizes are known before rasterising, so no pixels wait while sorting.
    const auto rows = [this](SpriteId id) {
        const SpriteInfo* info = SpriteLibrary::Find(id);
        return info ? SvgImage::PixelsFor(info->size.y, scale_) : 0;
    };
    std::vector<std::pair<int, SpriteId>> order;
    order.reserve(ids.size());
    for (SpriteId id : ids) order.emplace_back(rows(id), id);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [height, id] : order) Get(id);
}

bool SpriteAtlas::Place(Page& page, int w, int h, int& outX, int& outY) {
    // Shelf packing: sprites of similar height share a row; good enough for UI art and
    // far simpler than anything cleverer.
    for (Shelf& s : page.shelves)
        if (h <= s.height && s.x + w <= def_.pageSize) {
            outX = s.x;
            outY = s.y;
            s.x += w;
            return true;
        }
    if (page.nextY + h > def_.pageSize) return false;
    page.shelves.push_back(Shelf{.y = page.nextY, .height = h, .x = w});
    outX = 0;
    outY = page.nextY;
    page.nextY += h;
    return true;
}

void SpriteAtlas::Blit(Image& dst, const Image& src, int x, int y, int pad) {
    // The sprite's edge pixels are repeated into the padding, so a filtered sample at the
    // very edge of a stretched sprite reads the sprite and not the empty page around it.
    for (int row = -pad; row < src.height + pad; ++row) {
        const int sy = std::clamp(row, 0, src.height - 1);
        const std::uint8_t* srcRow = src.rgba.data() + static_cast<size_t>(sy) * static_cast<size_t>(src.width) * 4u;
        std::uint8_t* dstRow = dst.rgba.data() + (static_cast<size_t>(y + row) * static_cast<size_t>(dst.width) + static_cast<size_t>(x)) * 4u;
        std::memcpy(dstRow, srcRow, static_cast<size_t>(src.width) * 4u);
        for (int i = 1; i <= pad; ++i) {
            std::memcpy(dstRow - static_cast<ptrdiff_t>(i) * 4, srcRow, 4);
            std::memcpy(dstRow + static_cast<size_t>(src.width - 1 + i) * 4u, srcRow + static_cast<size_t>(src.width - 1) * 4u, 4);
        }
    }
}

} // namespace engine
