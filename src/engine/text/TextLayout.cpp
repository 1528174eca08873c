#include "engine/text/TextLayout.h"

#include "engine/core/Utf8.h"

#include <SDL_ttf.h>

namespace engine {
namespace {
struct Glyph {
    char32_t cp = 0;
    int face = 0;
};

// The code point at byte `i` of UTF-8 `s`, advancing `i` past it. A refused sequence becomes one
// U+FFFD for its first byte, so that broken input still lays out (and shows a box) instead of
// swallowing the rest of the line.
char32_t Next(std::string_view s, size_t& i) { return DecodeUtf8(s, i).value_or(REPLACEMENT_CHARACTER); }

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(Next(s, i));
    return out;
}

// Line breaks and carriage returns are layout, not glyphs; no face is asked for them.
bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F; }
bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Scripts written without spaces between words: a line may break between any two of them.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Closing punctuation stays with the character before it rather than starting a line.
bool IsClosing(char32_t cp) {
    switch (cp) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:
    case 0xFF09: case 0x300D: case 0x300F: case 0x3011: case 0x30FC: case 0x2026:
        return true;
    default:
        return false;
    }
}

class Setter {
public:
    Setter(std::span<TTF_Font* const> faces) : faces_(faces) {}

    // Width of glyphs [a, b) set as runs of one face each.
    int Width(const std::vector<Glyph>& g, size_t a, size_t b) const {
        int w = 0;
        ForEachRun(g, a, b, [&](int face, const std::string& text) { w += Size(face, text); });
        return w;
    }

    TextLine Line(const std::vector<Glyph>& g, size_t a, size_t b) const {
        TextLine line;
        ForEachRun(g, a, b, [&](int face, const std::string& text) {
            TextRun run{.text = text, .face = face, .x = line.width, .width = Size(face, text)};
            line.width += run.width;
            line.runs.push_back(std::move(run));
        });
        return line;
    }

private:
    int Size(int face, const std::string& text) const {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(faces_[static_cast<size_t>(face)], text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    template <class F>
    static void ForEachRun(const std::vector<Glyph>& g, size_t a, size_t b, F&& visit) {
        std::string text;
        for (size_t i = a; i < b; ++i) {
            EncodeUtf8(g[i].cp, text);
            if (i + 1 == b || g[i + 1].face != g[i].face) {
                visit(g[i].face, text);
                text.clear();
            }
        }
    }

    std::span<TTF_Font* const> faces_;
};

// May a line end between glyph i-1 and glyph i?
bool CanBreakBefore(const std::vector<Glyph>& g, size_t i) {
    if (IsClosing(g[i].cp)) return false;
    return IsSpace(g[i - 1].cp) || IsCjk(g[i - 1].cp) || IsCjk(g[i].cp);
}

size_t TrimEnd(const std::vector<Glyph>& g, size_t a, size_t b) {
    while (b > a && IsSpace(g[b - 1].cp)) --b;
    return b;
}

void Wrap(const std::vector<Glyph>& g, size_t a, size_t b, int wrapPx, const Setter& setter,
          std::vector<TextLine>& lines) {
    if (wrapPx <= 0 || setter.Width(g, a, b) <= wrapPx) {
        lines.push_back(setter.Line(g, a, b));
        return;
    }
    size_t start = a;
    while (start < b) {
        size_t end = 0; // the furthest break that still fits; 0 when no break does
        for (size_t i = start + 1; i <= b; ++i) {
            if (i < b && !CanBreakBefore(g, i)) continue;
            if (setter.Width(g, start, TrimEnd(g, start, i)) > wrapPx) break;
            end = i;
        }
        if (end == 0) { // one word wider than the line: break it between characters
            end = start + 1;
            while (end < b && setter.Width(g, start, end + 1) <= wrapPx) ++end;
        }
        lines.push_back(setter.Line(g, start, TrimEnd(g, start, end)));
        start = end;
        while (start < b && IsSpace(g[start].cp)) ++start; // the space at a break is not drawn
    }
}
} // namespace

int TextLayout::FaceFor(char32_t codePoint, std::span<TTF_Font* const> faces) {
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] && TTF_GlyphIsProvided32(faces[i], codePoint)) return static_cast<int>(i);
    return 0;
}

bool TextLayout::Provides(TTF_Font* face, std::string_view text) {
    if (!face) return false;
    // Runs for every label drawn, so it walks the bytes without building a decoded copy.
    for (size_t i = 0; i < text.size();) {
        const char32_t cp = Next(text, i);
        if (!IsControl(cp) && !TTF_GlyphIsProvided32(face, cp)) return false;
    }
    return true;
}

bool TextLayout::NeedsFallback(std::string_view text, std::span<TTF_Font* const> faces) {
    if (faces.size() < 2 || !faces[0]) return false;
    for (char32_t cp : Decode(text)) {
        if (IsControl(cp) || TTF_GlyphIsProvided32(faces[0], cp)) continue;
        if (FaceFor(cp, faces) != 0) return true;
    }
    return false;
}

int TextLayout::MissingGlyphs(std::string_view text, std::span<TTF_Font* const> faces) {
    int missing = 0;
    for (char32_t cp : Decode(text)) {
        if (IsControl(cp)) continue;
        bool provided = false;
        for (TTF_Font* face : faces) provided = provided || (face && TTF_GlyphIsProvided32(face, cp));
        missing += provided ? 0 : 1;
    }
    return missing;
}

std::vector<TextLine> TextLayout::Lay(std::string_view text, std::span<TTF_Font* const> faces, int wrapPx) {
    std::vector<TextLine> lines;
    if (faces.empty() || !faces[0]) return lines;
    std::vector<Glyph> glyphs;
    for (char32_t cp : Decode(text)) {
        if (cp == '\r') continue;
        glyphs.push_back({cp, cp == '\n' ? 0 : FaceFor(cp, faces)});
    }
    const Setter setter(faces);
    size_t start = 0;
    for (size_t i = 0; i <= glyphs.size(); ++i) {
        if (i < glyphs.size() && glyphs[i].cp != '\n') continue;
        Wrap(glyphs, start, i, wrapPx, setter, lines);
        start = i + 1;
    }
    return lines;
}

} // namespace engine
