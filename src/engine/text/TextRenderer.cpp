#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {
// Diagnostics only: a count of work done, read by benchmarks.
std::uint64_t g_rasterized = 0;

// White glyph coverage of one face, as an alpha mask; empty when SDL_ttf draws nothing.
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> alpha;
};

// Lays the coverage of a blended SDL_ttf surface into `m` at (ox, oy), clipped, keeping the
// larger value where neighbouring runs overlap; frees the surface.
void Blit(SDL_Surface* glyphs, Mask& m, int ox, int oy) {
    const SDL_PixelFormat* f = glyphs->format;
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= m.h) continue;
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(glyphs->pixels) +
                                                          static_cast<ptrdiff_t>(y) * glyphs->pitch);
        std::uint8_t* out = &m.alpha[static_cast<size_t>(ty) * static_cast<size_t>(m.w)];
        for (int x = 0; x < glyphs->w; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= m.w) continue;
            out[tx] = std::max(out[tx], static_cast<std::uint8_t>((row[x] & f->Amask) >> f->Ashift));
        }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
}

// The whole text with one face: SDL_ttf wraps and aligns it itself.
Mask RenderMask(TTF_Font* face, const std::string& text, int wrapPx, ETextAlignment align) {
    Mask m;
    TTF_SetFontWrappedAlign(face, align == ETextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == ETextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                         static_cast<Uint32>(std::max(0, wrapPx)));
    if (!glyphs) return m;
    m.w = glyphs->w;
    m.h = glyphs->h;
    m.alpha.resize(static_cast<size_t>(m.w) * static_cast<size_t>(m.h));
    // Blended text comes as 32-bit pixels with the coverage in the alpha channel; read it
    // straight from the surface rather than converting the whole picture first.
    const SDL_PixelFormat* f = glyphs->format;
    SDL_LockSurface(glyphs);
    for (int y = 0; y < m.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(glyphs->pixels) +
                                                          static_cast<ptrdiff_t>(y) * glyphs->pitch);
        std::uint8_t* out = &m.alpha[static_cast<size_t>(y) * static_cast<size_t>(m.w)];
        for (int x = 0; x < m.w; ++x) out[x] = static_cast<std::uint8_t>((row[x] & f->Amask) >> f->Ashift);
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    return m;
}

// Laid-out lines drawn run by run. `faces` draw the glyphs (the plain chain, or the outlined
// one for the outline behind them) and `grow` is how much each of their surfaces exceeds the
// plain one on every side; positions and baselines always come from the plain `metrics`.
Mask RenderLines(const std::vector<TextLine>& lines, std::span<TTF_Font* const> faces,
                 std::span<TTF_Font* const> metrics, int grow, ETextAlignment align) {
    Mask m;
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const int skip = TTF_FontLineSkip(metrics[0]);
    const int ascent = TTF_FontAscent(metrics[0]);
    m.w = widest + 2 * grow;
    m.h = TTF_FontHeight(metrics[0]) + skip * static_cast<int>(lines.size() - 1) + 2 * grow;
    if (widest == 0 || m.h <= 0) return Mask{};
    m.alpha.assign(static_cast<size_t>(m.w) * static_cast<size_t>(m.h), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int left = align == ETextAlignment::Left    ? 0
                         : align == ETextAlignment::Right ? widest - line.width
                                                          : (widest - line.width) / 2;
        const int top = skip * static_cast<int>(i);
        for (const TextRun& run : line.runs) {
            TTF_Font* face = faces[static_cast<size_t>(run.face)];
            // Every face hangs from the primary face's baseline at the same point size.
            const int y = top + ascent - TTF_FontAscent(metrics[static_cast<size_t>(run.face)]);
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, run.text.c_str(), SDL_Color{255, 255, 255, 255}))
                Blit(glyphs, m, left + run.x, y);
        }
    }
    return m;
}

// The opened faces of the chain at one size; stops at the first face that cannot be opened.
struct Chain {
    std::array<TTF_Font*, 4> faces{};
    size_t size = 0;
    std::span<TTF_Font* const> Span() const { return {faces.data(), size}; }
};

Chain OpenChain(int px, bool bold, int outline) {
    Chain chain;
    FontLibrary& fonts = FontLibrary::Current();
    const int length = std::min<int>(fonts.ChainLength(), static_cast<int>(chain.faces.size()));
    for (int i = 0; i < length; ++i) {
        TTF_Font* face = fonts.Get(px, bold, outline, i);
        if (!face) break;
        chain.faces[chain.size++] = face;
    }
    return chain;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Straight-alpha "over": the mask in `color` is laid over what the image already holds.
void Over(Image& img, const Mask& m, int ox, int oy, Color color) {
    const std::uint8_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b);
    const int ca = Byte(color.a);
    for (int y = 0; y < m.h; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= img.height) continue;
        const std::uint8_t* src = &m.alpha[static_cast<size_t>(y) * static_cast<size_t>(m.w)];
        for (int x = 0; x < m.w; ++x) {
            const int tx = x + ox;
            if (tx < 0 || tx >= img.width || src[x] == 0) continue;
            std::uint8_t* d = &img.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(img.width) + static_cast<size_t>(tx)) * 4];
            const int a = (src[x] * ca + 127) / 255;
            if (d[3] == 0 || a == 255) { // nothing below to mix with: most pixels
                d[0] = cr; d[1] = cg; d[2] = cb;
                d[3] = static_cast<std::uint8_t>(a);
                continue;
            }
            const float sa = a / 255.0f;
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1.0f - sa);
            auto mix = [&](std::uint8_t s8, std::uint8_t d8) {
                return static_cast<std::uint8_t>((s8 * sa + d8 * da * (1.0f - sa)) / oa + 0.5f);
            };
            d[0] = mix(cr, d[0]);
            d[1] = mix(cg, d[1]);
            d[2] = mix(cb, d[2]);
            d[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
        }
    }
}
} // namespace

int TextRenderer::MissingGlyphs(std::string_view text, bool bold) {
    // Coverage does not depend on the size; any size the chain opens at will do.
    const Chain chain = OpenChain(32, bold, 0);
    return TextLayout::MissingGlyphs(text, chain.Span());
}

std::uint64_t TextRenderer::RasterizeCount() { return g_rasterized; }

namespace {
// Font size, wrap width and effect width in pixels.
struct PixelSizes {
    int px = 1, wrapPx = 0, fx = 0;
};
PixelSizes SizesFor(const TextStyle& style, float pixelScale) {
    PixelSizes s;
    s.px = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelScale)));
    s.wrapPx = style.wrapWidth > 0.0f ? static_cast<int>(std::lround(style.wrapWidth * pixelScale)) : 0;
    s.fx = style.effect == ETextEffect::None ? 0
                                             : std::max(1, static_cast<int>(std::lround(style.effectDistance * pixelScale)));
    return s;
}

// The primary face at `px`, and the whole chain when the text needs a later face. Most texts
// are fully in the primary face: SDL_ttf then sets them whole, which is both the look every
// label was tuned for and the fastest way. The fallback faces are only opened for a text
// that needs them.
bool ChooseFaces(const std::string& str, int px, bool bold, Chain& plain, bool& fallback) {
    FontLibrary& fonts = FontLibrary::Current();
    plain = Chain{};
    fallback = false;
    plain.faces[0] = fonts.Get(px, bold);
    if (!plain.faces[0]) return false;
    plain.size = 1;
    if (fonts.ChainLength() > 1 && !TextLayout::Provides(plain.faces[0], str)) {
        plain = OpenChain(px, bold, 0);
        fallback = TextLayout::NeedsFallback(str, plain.Span());
    }
    return true;
}

// The size of laid-out lines with `grow` pixels on every side, as RenderLines makes them.
std::pair<int, int> LinesSize(const std::vector<TextLine>& lines, _TTF_Font* metrics, int grow) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    const int h = TTF_FontHeight(metrics) + TTF_FontLineSkip(metrics) * static_cast<int>(lines.size() - 1) + 2 * grow;
    if (widest == 0 || h <= 0) return {0, 0};
    return {widest + 2 * grow, h};
}
} // namespace

std::optional<std::pair<int, int>> TextRenderer::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    if (text.empty()) return std::pair{0, 0};
    if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
    const PixelSizes sz = SizesFor(style, pixelScale);
    // SDL_ttf measures one line exactly as it draws it; wrapped and broken lines are left to drawing.
    if (sz.wrapPx > 0 || text.find('\n') != std::string_view::npos) return std::nullopt;
    const std::string str(text);
    Chain plain;
    bool fallback = false;
    if (!ChooseFaces(str, sz.px, style.bold, plain, fallback)) return std::pair{0, 0};

    std::pair<int, int> glyphs{0, 0}, behind{0, 0};
    std::vector<TextLine> lines;
    if (fallback) {
        lines = TextLayout::Lay(str, plain.Span(), 0);
        glyphs = LinesSize(lines, plain.faces[0], 0);
    } else if (TTF_SizeUTF8(plain.faces[0], str.c_str(), &glyphs.first, &glyphs.second) != 0) {
        return std::nullopt;
    }
    if (glyphs.first == 0) return std::pair{0, 0};
    if (style.effect == ETextEffect::Shadow) return std::pair{glyphs.first + sz.fx, glyphs.second + sz.fx};
    if (style.effect == ETextEffect::None) return glyphs;
    if (fallback) {
        const Chain outlined = OpenChain(sz.px, style.bold, sz.fx);
        if (outlined.size == plain.size) behind = LinesSize(lines, plain.faces[0], sz.fx);
    } else if (TTF_Font* outlined = FontLibrary::Current().Get(sz.px, style.bold, sz.fx)) {
        if (TTF_SizeUTF8(outlined, str.c_str(), &behind.first, &behind.second) != 0) return std::nullopt;
    }
    return std::pair{std::max(glyphs.first + sz.fx, behind.first), std::max(glyphs.second + sz.fx, behind.second)};
}

Image TextRenderer::Rasterize(std::string_view text, const TextStyle& style, float pixelScale) {
    Image img;
    if (text.empty()) return img;
    if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
    ++g_rasterized;
    const std::string str(text);
    const auto [px, wrapPx, fx] = SizesFor(style, pixelScale);
    Chain plain;
    bool fallback = false;
    if (!ChooseFaces(str, px, style.bold, plain, fallback)) return img;
    std::vector<TextLine> lines;
    if (fallback) lines = TextLayout::Lay(str, plain.Span(), wrapPx);
    const Mask glyphs = fallback ? RenderLines(lines, plain.Span(), plain.Span(), 0, style.alignment)
                                 : RenderMask(plain.faces[0], str, wrapPx, style.alignment);
    if (glyphs.w == 0) return img;

    Mask behind;
    int gx = 0, gy = 0, bx = 0, by = 0;
    if (style.effect == ETextEffect::Outline) {
        if (fallback) {
            const Chain outlined = OpenChain(px, style.bold, fx);
            if (outlined.size == plain.size) behind = RenderLines(lines, outlined.Span(), plain.Span(), fx, style.alignment);
        } else if (TTF_Font* outlined = FontLibrary::Current().Get(px, style.bold, fx)) {
            behind = RenderMask(outlined, str, wrapPx > 0 ? wrapPx + 2 * fx : 0, style.alignment);
        }
        gx = gy = fx; // an outlined face grows by the outline on every side
    } else if (style.effect == ETextEffect::Shadow) {
        behind = glyphs;
        bx = by = fx; // the shadow falls down and to the right
    }
    img.width = std::max(glyphs.w + gx, behind.w + bx);
    img.height = std::max(glyphs.h + gy, behind.h + by);
    if (style.effect == ETextEffect::Shadow) {
        img.width = glyphs.w + fx;
        img.height = glyphs.h + fx;
    }
    img.rgba.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 0);
    if (behind.w > 0) Over(img, behind, bx, by, style.effectColor);
    Over(img, glyphs, gx, gy, style.color);
    return img;
}

} // namespace engine
