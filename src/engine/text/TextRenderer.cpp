#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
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

// Leaves the bytes a vector grows by as they are: a mask copied in whole from SDL_ttf's
// surface need not be cleared first (a changing HP number spent a sixth of its time so).
template <class T> struct Uncleared : std::allocator<T> {
    template <class U> struct rebind {
        using other = Uncleared<U>;
    };
    Uncleared() = default;
    template <class U> Uncleared(const Uncleared<U>&) noexcept {}
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
};

// White glyph coverage of one face, as an alpha mask; empty when SDL_ttf draws nothing.
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t, Uncleared<std::uint8_t>> alpha;
    // Per row, the columns from the first to one past the last covered pixel (first ≥ last:
    // an empty row). A line's height leaves room for accents and descenders, so many rows of
    // a number are empty and the composition skips them.
    std::vector<int> first, last;

    void FindExtents() {
        first.assign(static_cast<size_t>(h), w);
        last.assign(static_cast<size_t>(h), 0);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
            // Eight columns at a time: most of a row is empty.
            int a = 0, b = w;
            for (std::uint64_t word = 0; a + 8 <= w; a += 8) {
                std::memcpy(&word, row + a, 8);
                if (word) break;
            }
            while (a < w && row[a] == 0) ++a;
            for (std::uint64_t word = 0; b - 8 >= a; b -= 8) {
                std::memcpy(&word, row + b - 8, 8);
                if (word) break;
            }
            while (b > a && row[b - 1] == 0) --b;
            first[static_cast<size_t>(y)] = a;
            last[static_cast<size_t>(y)] = b;
        }
    }
};

// SDL_ttf's shaded surfaces hold one byte per pixel, an index into a ramp from the
// background (black) to the glyph colour (white): the same coverage its blended surfaces
// carry in their alpha, at a quarter of the bytes. The ramp turns an index into coverage.
struct Coverage {
    std::array<std::uint8_t, 256> of{};
    bool identity = true;
    explicit Coverage(const SDL_Surface* s) {
        const SDL_Palette* p = s->format->palette;
        for (int i = 0; i < 256; ++i) {
            of[static_cast<size_t>(i)] = p && i < p->ncolors ? p->colors[i].r : static_cast<std::uint8_t>(i);
            identity = identity && of[static_cast<size_t>(i)] == i;
        }
    }
};

SDL_Surface* Shaded(TTF_Font* face, const char* text, Uint32 wrapPx) {
    const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 0};
    // One line needs no line breaking, which costs SDL_ttf two more passes of shaping.
    if (wrapPx == 0 && !std::strchr(text, '\n')) return TTF_RenderUTF8_Shaded(face, text, white, black);
    return TTF_RenderUTF8_Shaded_Wrapped(face, text, white, black, wrapPx);
}

// Lays the coverage of a shaded SDL_ttf surface into `m` at (ox, oy), clipped, keeping the
// larger value where neighbouring runs overlap; frees the surface.
void Blit(SDL_Surface* glyphs, Mask& m, int ox, int oy) {
    const Coverage coverage(glyphs);
    const int x0 = std::max(0, -ox), x1 = std::min(glyphs->w, m.w - ox);
    const int y0 = std::max(0, -oy), y1 = std::min(glyphs->h, m.h - oy);
    SDL_LockSurface(glyphs);
    const auto* pixels = static_cast<const std::uint8_t*>(glyphs->pixels);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * glyphs->pitch;
        std::uint8_t* out = m.alpha.data() + static_cast<size_t>(y + oy) * static_cast<size_t>(m.w) + ox;
        for (int x = x0; x < x1; ++x) out[x] = std::max(out[x], coverage.of[row[x]]);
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
    SDL_Surface* glyphs = Shaded(face, text.c_str(), static_cast<Uint32>(std::max(0, wrapPx)));
    if (!glyphs) return m;
    m.w = glyphs->w;
    m.h = glyphs->h;
    m.alpha.resize(static_cast<size_t>(m.w) * static_cast<size_t>(m.h)); // every row is copied below
    const Coverage coverage(glyphs);
    const auto w = static_cast<size_t>(m.w);
    SDL_LockSurface(glyphs);
    const auto* pixels = static_cast<const std::uint8_t*>(glyphs->pixels);
    for (int y = 0; y < m.h; ++y) {
        const std::uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * glyphs->pitch;
        std::uint8_t* out = m.alpha.data() + static_cast<size_t>(y) * w;
        if (coverage.identity) std::memcpy(out, row, w);
        else for (size_t x = 0; x < w; ++x) out[x] = coverage.of[row[x]];
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
    m.FindExtents();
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
            if (SDL_Surface* glyphs = Shaded(face, run.text.c_str(), 0))
                Blit(glyphs, m, left + run.x, y);
        }
    }
    m.FindExtents();
    return m;
}

// The opened faces of the chain at one size; stops at the first face that cannot be opened.
struct Chain {
    std::array<TTF_Font*, 4> faces{};
    size_t size = 0;
    std::span<TTF_Font* const> Span() const { return {faces.data(), size}; }
};

// The faces are shared (see FontLibrary::Get): each chain is used before the next is opened.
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

// v / 255, rounded, for 0 <= v <= 255 * 255.
std::uint8_t Div255(int v) {
    v += 128;
    return static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// The part of mask `m` at (ox, oy) that lies inside the image.
struct Span2D {
    int x0, x1, y0, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};
Span2D Overlap(const Image& img, const Mask& m, int ox, int oy) {
    return {std::max(0, -ox), std::min(m.w, img.width - ox), std::max(0, -oy), std::min(m.h, img.height - oy)};
}
std::uint8_t* PixelRow(Image& img, int y, int ox) {
    return img.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(ox)) * 4;
}

// The first layer on a blank image: every pixel of the mask takes the colour at the mask's
// coverage, with nothing to mix (and transparent pixels carry the colour, so filtering at
// the edges never darkens them).
void Fill(Image& img, const Mask& m, int ox, int oy, Color color) {
    const std::uint32_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b);
    const int ca = Byte(color.a);
    const Span2D span = Overlap(img, m, ox, oy);
    if (span.Empty()) return;
    // One 32-bit store per pixel, laid out as the bytes r, g, b, a; the compiler turns the
    // loop into vector code.
    const std::uint32_t rgb = std::endian::native == std::endian::little ? cr | cg << 8 | cb << 16
                                                                         : cr << 24 | cg << 16 | cb << 8;
    const int alphaShift = std::endian::native == std::endian::little ? 24 : 0;
    std::vector<std::uint8_t> scaled;
    for (int y = span.y0; y < span.y1; ++y) {
        const std::uint8_t* src = m.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(m.w);
        if (ca != 255) { // a translucent effect colour: scale the coverage once per row
            scaled.assign(src, src + m.w);
            for (std::uint8_t& v : scaled) v = static_cast<std::uint8_t>((v * ca + 127) / 255);
            src = scaled.data();
        }
        std::uint8_t* d = PixelRow(img, y + oy, ox);
        const int x1 = std::min(span.x1, m.last[static_cast<size_t>(y)]);
        for (int x = std::max(span.x0, m.first[static_cast<size_t>(y)]); x < x1; ++x) {
            const std::uint32_t px = rgb | static_cast<std::uint32_t>(src[x]) << alphaShift;
            std::memcpy(d + static_cast<ptrdiff_t>(x) * 4, &px, 4);
        }
    }
}

// Straight-alpha "over": the mask in `color` is laid over what the image already holds.
void Over(Image& img, const Mask& m, int ox, int oy, Color color) {
    const std::uint8_t cr = Byte(color.r), cg = Byte(color.g), cb = Byte(color.b);
    const int ca = Byte(color.a);
    const Span2D span = Overlap(img, m, ox, oy);
    if (span.Empty()) return;
    const std::uint8_t solid[4] = {cr, cg, cb, 255};
    for (int y = span.y0; y < span.y1; ++y) {
        const std::uint8_t* src = m.alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(m.w);
        std::uint8_t* row = PixelRow(img, y + oy, ox);
        const int x1 = std::min(span.x1, m.last[static_cast<size_t>(y)]);
        auto mix = [&](int x) {
            if (src[x] == 0) return; // the glyphs' surroundings
            std::uint8_t* d = row + static_cast<ptrdiff_t>(x) * 4;
            const int a = ca == 255 ? src[x] : (src[x] * ca + 127) / 255;
            if (a == 255) { // the inside of a glyph covers whatever is below
                d[0] = cr;
                d[1] = cg;
                d[2] = cb;
                d[3] = 255;
            } else if (d[3] == 255) { // a glyph's edge over a solid outline: a plain mix
                const int keep = 255 - a;
                d[0] = Div255(cr * a + d[0] * keep);
                d[1] = Div255(cg * a + d[1] * keep);
                d[2] = Div255(cb * a + d[2] * keep);
            } else if (d[3] == 0) { // nothing below
                d[0] = cr;
                d[1] = cg;
                d[2] = cb;
                d[3] = static_cast<std::uint8_t>(a);
            } else {
                const float sa = a / 255.0f;
                const float below = d[3] / 255.0f * (1.0f - sa);
                const float oa = sa + below;
                const float inv = 1.0f / oa;
                d[0] = static_cast<std::uint8_t>((cr * sa + d[0] * below) * inv + 0.5f);
                d[1] = static_cast<std::uint8_t>((cg * sa + d[1] * below) * inv + 0.5f);
                d[2] = static_cast<std::uint8_t>((cb * sa + d[2] * below) * inv + 0.5f);
                d[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
            }
        };
        int x = std::max(span.x0, m.first[static_cast<size_t>(y)]);
        while (x < x1) {
            // Eight pixels at once where the glyphs leave a gap or cover fully: the space
            // between strokes and the inside of a stroke are most of a line.
            if (ca == 255 && x + 8 <= x1) {
                std::uint64_t eight = 0;
                std::memcpy(&eight, src + x, 8);
                if (eight == 0) {
                    x += 8;
                    continue;
                }
                if (eight == ~std::uint64_t{0}) {
                    for (int k = 0; k < 8; ++k) std::memcpy(row + static_cast<ptrdiff_t>(x + k) * 4, solid, 4);
                    x += 8;
                    continue;
                }
            }
            for (const int stop = std::min(x1, x + 8); x < stop; ++x) mix(x);
        }
    }
}
} // namespace

int TextRenderer::MissingGlyphs(std::string_view text, bool bold) {
    // Coverage does not depend on the size, so the faces stay at whatever size they have.
    Chain chain;
    FontLibrary& fonts = FontLibrary::Current();
    const int length = std::min<int>(fonts.ChainLength(), static_cast<int>(chain.faces.size()));
    for (int i = 0; i < length; ++i) {
        TTF_Font* face = fonts.GetAnySize(bold, i);
        if (!face) break;
        chain.faces[chain.size++] = face;
    }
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

// Measures one line of text with SDL_ttf, as Rasterize would draw it.
std::optional<std::pair<int, int>> MeasureLine(std::string_view text, const TextStyle& style, const PixelSizes& sz) {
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
        if (outlined.size == plain.size) behind = {glyphs.first + 2 * sz.fx, glyphs.second + 2 * sz.fx};
    } else if (TTF_Font* outlined = FontLibrary::Current().Get(sz.px, style.bold, sz.fx)) {
        if (TTF_SizeUTF8(outlined, str.c_str(), &behind.first, &behind.second) != 0) return std::nullopt;
    }
    return std::pair{std::max(glyphs.first + sz.fx, behind.first), std::max(glyphs.second + sz.fx, behind.second)};
}
} // namespace

namespace {
bool SeveralLines(std::string_view text, const PixelSizes& sz) {
    return sz.wrapPx > 0 || text.find('\n') != std::string_view::npos;
}

TextSizeCache::Shape ShapeOf(std::string_view text, const TextStyle& style, const PixelSizes& sz) {
    const bool lines = SeveralLines(text, sz);
    return {.px = sz.px, .fx = sz.fx, .effect = static_cast<int>(style.effect), .bold = style.bold,
            .wrap = sz.wrapPx, .alignment = lines ? static_cast<int>(style.alignment) : 0};
}
} // namespace

std::optional<std::pair<int, int>> TextRenderer::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    if (text.empty()) return std::pair{0, 0};
    if (!(pixelScale > 0.0f)) pixelScale = 1.0f;
    const PixelSizes sz = SizesFor(style, pixelScale);
    TextSizeCache& known = FontLibrary::Current().MeasuredSizes();
    const TextSizeCache::Shape shape = ShapeOf(text, style, sz);
    if (auto size = known.Find(text, shape)) return size;
    // SDL_ttf measures one line exactly as it draws it; wrapped and broken lines are left to
    // drawing, which remembers their size.
    if (SeveralLines(text, sz)) return std::nullopt;
    auto size = MeasureLine(text, style, sz);
    if (size) known.Remember(text, shape, *size);
    return size;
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
    FontLibrary::Current().MeasuredSizes().Remember(text, ShapeOf(text, style, {px, wrapPx, fx}), {img.width, img.height});
    img.rgba.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 0);
    if (behind.w > 0) {
        Fill(img, behind, bx, by, style.effectColor);
        Over(img, glyphs, gx, gy, style.color);
    } else {
        Fill(img, glyphs, gx, gy, style.color);
    }
    return img;
}

} // namespace engine
