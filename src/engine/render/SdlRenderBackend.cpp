#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {
constexpr int EVICT_AFTER_FRAMES = 180;
constexpr size_t TRIM_AFTER_BYTES = 1u << 20;
// Window pixels from which SDL's software renderer stretches a picture without filtering.
constexpr float UNFILTERED_FROM_PIXELS = 128.0f * 128.0f;

Uint8 Byte(float c) { return static_cast<Uint8>(std::lround(Clamp01(c) * 255.0f)); }

SDL_Rect ToSdl(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ERendererChoice g_windowChoice = ERendererChoice::Auto;

SDL_Renderer* MakeSoftwareRenderer(SDL_Window* window) {
    // Left to itself SDL backs a software renderer's window surface with a GL texture,
    // which loads the very driver this renderer is there to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // By index, so a driver named in SDL_RENDER_DRIVER does not override an explicit choice.
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0) index = i;
    }
    return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
}

// GL_RENDERER of the context the accelerated renderer just made current; empty when it
// drew through something other than GL.
std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const unsigned char* name = get ? get(GL_RENDERER_NAME) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(const SdlRenderBackendDef& def) {
    std::unique_ptr<SdlRenderBackend> b(new SdlRenderBackend());
    b->keepsOnlyCopies_ = def.keepsOnlyCopies;
    if (def.window) {
        b->window_ = def.window;
        const EWindowPlan plan = PlanWindowRenderer(g_windowChoice, ReadDisplayFacts(def.window));
        if (plan == EWindowPlan::Software) {
            if (g_windowChoice == ERendererChoice::Auto)
                Log::Info("no GPU draws on this display (no direct rendering), so SDL's software renderer draws");
            b->renderer_ = MakeSoftwareRenderer(def.window);
        } else {
            b->renderer_ = SDL_CreateRenderer(def.window, -1, SDL_RENDERER_ACCELERATED);
            if (b->renderer_ && plan == EWindowPlan::AcceleratedChecked) {
                if (const std::string gl = CurrentGlRenderer(); IsSoftwareRasteriser(gl)) {
                    Log::Info("the GL driver is a software rasteriser (", gl, "), so SDL's software renderer draws");
                    SDL_DestroyRenderer(b->renderer_);
                    b->renderer_ = MakeSoftwareRenderer(def.window);
                }
            }
            if (!b->renderer_) {
                Log::Warning("no accelerated renderer (", SDL_GetError(), "), drawing in software");
                b->renderer_ = MakeSoftwareRenderer(def.window);
            }
        }
    } else {
        b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, def.width), std::max(1, def.height), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
        if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    }
    if (!b->renderer_) {
        Log::Error("cannot make a renderer: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
        b->maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
        b->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

void SdlRenderBackend::SetWindowChoice(ERendererChoice choice) { g_windowChoice = choice; }

ERendererChoice SdlRenderBackend::WindowChoice() { return g_windowChoice; }

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

const char* SdlRenderBackend::Name() const {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
    return "none";
}

void SdlRenderBackend::OutputSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

SDL_Texture* SdlRenderBackend::Upload(const Texture& texture) {
    if (!texture.Drawable()) return nullptr;
    Cached& c = cache_[&texture];
    c.lastUsed = frame_;
    if (!c.texture || c.id != texture.Id() || c.revision != texture.Revision()) {
        if (!Refresh(c, texture)) return nullptr;
    }
    // A window's software renderer lives as long as the window and keeps its textures in
    // this process, so it can be the only keeper of a picture. A GPU renderer can lose its
    // textures with its device (a phone's GL context goes with the app's surface), and
    // offscreen backends are made again at another capture size: both keep the pixels.
    if (window_ && software_ && keepsOnlyCopies_ && texture.PixelsDisposable() && !texture.PixelsReleased() &&
        frame_ - c.uploadedAt >= texture.DisposeAfterFrames()) {
        releasedBytes_ += texture.GetImage().rgba.size();
        texture.ReleasePixels();
        c.holdsOnlyCopy = true;
    }
    return c.texture;
}

bool SdlRenderBackend::Refresh(Cached& c, const Texture& texture) {
    const Image& img = texture.GetImage();
    const bool known = c.id == texture.Id();
    const auto refuse = [&] {
        // Nothing stale may stand in for the picture, and the log line is once per texture.
        if (c.texture) SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
        c.holdsOnlyCopy = false;
        c.id = texture.Id();
        c.revision = texture.Revision();
        c.life = texture.LifeToken();
        return false;
    };
    if (!img.Valid()) {
        // Released by another renderer, or lost with the one that held them.
        if (!known) Log::Error("a ", img.width, " x ", img.height, " texture was drawn after its pixels were released");
        return refuse();
    }
    if (maxTextureSide_ > 0 && (img.width > maxTextureSide_ || img.height > maxTextureSide_)) {
        if (!known) Log::Error("a ", img.width, " x ", img.height, " texture exceeds this renderer's limit of ", maxTextureSide_);
        return refuse();
    }
    if (c.texture && (!known || c.width != img.width || c.height != img.height)) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        c.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
        if (!c.texture) {
            Log::Error("cannot make a ", img.width, " x ", img.height, " texture: ", SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
        c.width = img.width;
        c.height = img.height;
    }
    SDL_UpdateTexture(c.texture, nullptr, img.rgba.data(), img.width * 4);
    c.id = texture.Id();
    c.revision = texture.Revision();
    c.life = texture.LifeToken();
    c.holdsOnlyCopy = false;
    c.uploadedAt = frame_;
    ++stats_.uploads;
    return true;
}

void SdlRenderBackend::Evict() {
    // A picture this renderer holds the only copy of stays while its texture lives: it
    // could not be uploaded again. Others go when their texture is gone or long unused.
    for (auto it = cache_.begin(); it != cache_.end();) {
        const Cached& c = it->second;
        const bool dead = c.life.expired();
        if (dead || (!c.holdsOnlyCopy && frame_ - c.lastUsed > EVICT_AFTER_FRAMES)) {
            if (c.texture) SDL_DestroyTexture(c.texture);
            it = cache_.erase(it);
        } else ++it;
    }
}

void SdlRenderBackend::Draw(const DrawList& list, const RenderView& view, SpriteAtlas& atlas) {
    if (!renderer_) return;
    ++frame_;
    stats_ = RenderStats{};
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipW_ = -1;
    SDL_SetRenderDrawColor(renderer_, Byte(BACKDROP_COLOR.r), Byte(BACKDROP_COLOR.g), Byte(BACKDROP_COLOR.b), 255);
    SDL_RenderClear(renderer_);

    // Rasterise every new sprite before drawing, so a page that gains several sprites this
    // frame is uploaded once rather than once per sprite.
    newSprites_.clear();
    for (const DrawItem& item : list.Items())
        if (item.kind == EDrawKind::Sprite && item.sprite) newSprites_.push_back(item.sprite);
    atlas.Prepare(newSprites_);

    for (const DrawItem& item : list.Items()) DrawItemNow(item, view, atlas);
    if (frame_ % 60 == 0) Evict();
#if defined(__GLIBC__)
    // Freed pictures sit in the middle of the heap, between blocks that stay, where glibc
    // keeps their pages; once megabytes were handed over they go back to the system. Rare:
    // an atlas page or a background, not every changed label.
    if (releasedBytes_ >= TRIM_AFTER_BYTES) {
        malloc_trim(0);
        releasedBytes_ = 0;
    }
#endif
}

void SdlRenderBackend::SetClip(const DrawItem& item, const RenderView& view) {
    Rect r = view.Viewport();
    if (item.overWindow) r = Rect{0.0f, 0.0f, view.mapping.windowWidth, view.mapping.windowHeight};
    if (item.clipped) {
        const Vec2 a = view.mapping.ToWindow({item.clip.x, item.clip.y});
        const Vec2 b = view.mapping.ToWindow({item.clip.x + item.clip.w, item.clip.y + item.clip.h});
        r = Intersect(r, Rect{a.x, a.y, b.x - a.x, b.y - a.y});
    }
    const SDL_Rect s = ToSdl(r);
    if (s.x == clipX_ && s.y == clipY_ && s.w == clipW_ && s.h == clipH_) return;
    clipX_ = s.x; clipY_ = s.y; clipW_ = s.w; clipH_ = s.h;
    int outW = 0, outH = 0;
    OutputSize(outW, outH);
    if (s.x <= 0 && s.y <= 0 && s.x + s.w >= outW && s.y + s.h >= outH) {
        // The whole target: no scissor at all, which GPU drivers like best.
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (s.w == 0 || s.h == 0) {
        // SDL reads an empty clip as "no clip"; a one-pixel clip off the window hides all.
        const SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &none);
    } else SDL_RenderSetClipRect(renderer_, &s);
}

void SdlRenderBackend::DrawItemNow(const DrawItem& item, const RenderView& view, SpriteAtlas& atlas) {
    if (item.color.a <= 0.0f || item.size.x == 0.0f || item.size.y == 0.0f) return;
    DrawItem shown = item;
    SDL_Texture* tex = nullptr;
    int texW = 1, texH = 1;
    Rect source{0, 0, 1, 1};
    float sourceSlice[4] = {0, 0, 0, 0};
    if (item.kind == EDrawKind::Sprite) {
        const AtlasSprite* s = item.sprite ? atlas.Get(item.sprite) : nullptr;
        if (s) tex = Upload(*s->page);
        if (!tex) {
#ifdef NDEBUG
            return;
#else
            // Debug builds show missing art as a loud box instead of nothing.
            shown.kind = EDrawKind::Rect;
            shown.color = Color{1, 0, 1, 1};
#endif
        } else {
            texW = s->page->Width();
            texH = s->page->Height();
            source = s->uv;
            if (const SpriteInfo* info = SpriteLibrary::Find(item.sprite); info && info->size.x > 0 && info->size.y > 0) {
                sourceSlice[0] = info->slice[0] / info->size.x;
                sourceSlice[1] = info->slice[1] / info->size.y;
                sourceSlice[2] = info->slice[2] / info->size.x;
                sourceSlice[3] = info->slice[3] / info->size.y;
            }
        }
    } else if (item.kind == EDrawKind::Texture) {
        if (!item.texture || !(tex = Upload(*item.texture))) return;
        texW = item.texture->Width();
        texH = item.texture->Height();
        // Texture borders are given in the item's units; one texture pixel per design pixel.
        const float unit = item.space == EDrawSpace::World ? PIXELS_PER_UNIT : 1.0f;
        sourceSlice[0] = item.slice[0] * unit / static_cast<float>(texW);
        sourceSlice[1] = item.slice[1] * unit / static_cast<float>(texH);
        sourceSlice[2] = item.slice[2] * unit / static_cast<float>(texW);
        sourceSlice[3] = item.slice[3] * unit / static_cast<float>(texH);
    }
    SetClip(shown, view);
    const SDL_Color col{Byte(shown.color.r), Byte(shown.color.g), Byte(shown.color.b), Byte(shown.color.a)};
    const ItemFrame frame = FrameOf(shown, view);
    ++stats_.items;

    // SDL's software renderer turns a copy through a scratch surface per call; its
    // triangle path is quicker for turned quads (measured in render_bench).
    if (IsPlainQuad(shown) && !(software_ && shown.rotation != 0.0f)) {
        const float s = frame.Scale();
        SDL_FRect dst{frame.origin.x - std::fabs(shown.size.x) * s * 0.5f, frame.origin.y - std::fabs(shown.size.y) * s * 0.5f,
                      std::fabs(shown.size.x) * s, std::fabs(shown.size.y) * s};
        // Wholly outside the clip (a side-bar fill of a window without side bars): nothing
        // to draw, and SDL's software renderer would still turn a mirrored copy of it.
        if (clipW_ >= 0 && (dst.x >= static_cast<float>(clipX_ + clipW_) || dst.x + dst.w <= static_cast<float>(clipX_) ||
                            dst.y >= static_cast<float>(clipY_ + clipH_) || dst.y + dst.h <= static_cast<float>(clipY_)))
            return;
        if (!tex && shown.rotation == 0.0f) {
            SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(renderer_, &dst);
            ++stats_.drawCalls;
            return;
        }
        if (tex) {
            const float u0 = source.x + shown.uv.x * source.w, v0 = source.y + shown.uv.y * source.h;
            SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(texW))),
                               static_cast<int>(std::lround(v0 * static_cast<float>(texH))),
                               static_cast<int>(std::lround(shown.uv.w * source.w * static_cast<float>(texW))),
                               static_cast<int>(std::lround(shown.uv.h * source.h * static_cast<float>(texH)))};
            const int flip = (shown.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (shown.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
            const bool stretched = std::fabs(dst.w - static_cast<float>(src.w)) > 0.5f || std::fabs(dst.h - static_cast<float>(src.h)) > 0.5f;
            if (software_ && stretched && flip == 0) CropToOutput(src, dst);
            SetFiltering(tex, !(stretched && dst.w * dst.h >= UNFILTERED_FROM_PIXELS));
            SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
            SDL_SetTextureAlphaMod(tex, col.a);
            SDL_RenderCopyExF(renderer_, tex, &src, &dst, -static_cast<double>(shown.rotation), nullptr,
                              static_cast<SDL_RendererFlip>(flip));
            ++stats_.drawCalls;
            return;
        }
    }

    mesh_.Clear();
    if (!BuildItemMesh(shown, frame, source, sourceSlice, mesh_)) return;
    // Unrotated pieces (nine-slice cells) meet on whole pixels; SDL's software rasteriser
    // leaves hairline gaps between triangles that share a fractional edge.
    const bool snap = shown.rotation == 0.0f;
    vertices_.resize(mesh_.vertices.size());
    for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
        const MeshVertex& m = mesh_.vertices[i];
        const float x = snap ? std::round(m.x) : m.x, y = snap ? std::round(m.y) : m.y;
        vertices_[i] = SDL_Vertex{SDL_FPoint{x, y}, col, SDL_FPoint{m.u, m.v}};
    }
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        // Nine-slice panels: their stretched middles are flat art, so a large one goes unfiltered.
        const float s = frame.Scale();
        SetFiltering(tex, std::fabs(shown.size.x) * s * std::fabs(shown.size.y) * s < UNFILTERED_FROM_PIXELS);
    }
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), mesh_.indices.data(),
                       static_cast<int>(mesh_.indices.size()));
    ++stats_.drawCalls;
}

void SdlRenderBackend::CropToOutput(SDL_Rect& src, SDL_FRect& dst) const {
    // SDL's software renderer stretches a copy that reaches past the target into a scratch
    // surface of the whole copy first (megabytes for a background drawn to cover the
    // window, every frame). Only the visible part is copied instead, in whole source pixels.
    int outW = 0, outH = 0;
    OutputSize(outW, outH);
    if (dst.x >= 0.0f && dst.y >= 0.0f && dst.x + dst.w <= static_cast<float>(outW) && dst.y + dst.h <= static_cast<float>(outH)) return;
    // Whole pixels: SDL truncates a copy's position and size apart, which would lose the
    // last column or row of a fractional rectangle.
    const float x0 = std::max(std::floor(dst.x), 0.0f), y0 = std::max(std::floor(dst.y), 0.0f);
    const float x1 = std::min(std::ceil(dst.x + dst.w), static_cast<float>(outW));
    const float y1 = std::min(std::ceil(dst.y + dst.h), static_cast<float>(outH));
    if (x1 <= x0 || y1 <= y0 || dst.w <= 0.0f || dst.h <= 0.0f) return; // nothing visible: SDL skips it anyway
    const float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;
    const int sx0 = std::max(src.x, static_cast<int>(std::floor(static_cast<float>(src.x) + (x0 - dst.x) * kx + 1e-3f)));
    const int sy0 = std::max(src.y, static_cast<int>(std::floor(static_cast<float>(src.y) + (y0 - dst.y) * ky + 1e-3f)));
    const int sx1 = std::min(src.x + src.w, static_cast<int>(std::ceil(static_cast<float>(src.x) + (x1 - dst.x) * kx - 1e-3f)));
    const int sy1 = std::min(src.y + src.h, static_cast<int>(std::ceil(static_cast<float>(src.y) + (y1 - dst.y) * ky - 1e-3f)));
    if (sx1 <= sx0 || sy1 <= sy0) return;
    // The whole source pixels go where they belong, reaching a little past the target
    // where they were rounded out: pressed into the visible part instead, a picture
    // stretched many times over would show its outermost pixel far too wide.
    const float dx0 = std::floor(dst.x + static_cast<float>(sx0 - src.x) / kx + 1e-3f);
    const float dy0 = std::floor(dst.y + static_cast<float>(sy0 - src.y) / ky + 1e-3f);
    const float dx1 = std::ceil(dst.x + static_cast<float>(sx1 - src.x) / kx - 1e-3f);
    const float dy1 = std::ceil(dst.y + static_cast<float>(sy1 - src.y) / ky - 1e-3f);
    src = SDL_Rect{sx0, sy0, sx1 - sx0, sy1 - sy0};
    dst = SDL_FRect{dx0, dy0, dx1 - dx0, dy1 - dy0};
}

void SdlRenderBackend::SetFiltering(SDL_Texture* tex, bool linear) {
    // SDL's software renderer filters a stretched, tinted or blended picture through scratch
    // surfaces of the drawn size, made and cleared on every call: a large panel popping in
    // then costs several milliseconds a frame. Unfiltered it blends straight into the target,
    // which for large art in motion or flat panel middles looks the same.
    if (!software_) return;
    const SDL_ScaleMode want = linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode now = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(tex, &now) == 0 && now == want) return;
    SDL_RenderFlush(renderer_); // a queued copy keeps the filtering it was drawn with
    SDL_SetTextureScaleMode(tex, want);
}

void SdlRenderBackend::Present() {
    if (!renderer_ || !window_) return;
    if (beforePresent_) beforePresent_();
    SDL_RenderPresent(renderer_);
}

Image SdlRenderBackend::ReadPixels() {
    Image img;
    if (!renderer_) return img;
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w <= 0 || h <= 0) return img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipW_ = -1;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) != 0) {
        Log::Error("cannot read the frame back: ", SDL_GetError());
        return Image{};
    }
    return img;
}

} // namespace engine
