#pragma once
/// Lines of a text over a chain of faces: broken at '\n' and at a wrap width (at spaces, and
/// anywhere between CJK characters), each line split into runs drawn with one face.

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine {

/// A piece of one line drawn with a single face of the chain.
struct TextRun {
    std::string text;   ///< UTF-8 of the run
    int face = 0;       ///< index into the chain the layout was made with
    int x = 0;          ///< left edge of the run from the start of its line, pixels
    int width = 0;      ///< advance of the run, pixels
};

/// One line of laid-out text.
struct TextLine {
    std::vector<TextRun> runs; ///< left to right; empty for a blank line
    int width = 0;             ///< width of the whole line, pixels
};

/// Text layout for faces that do not share one glyph set.
class TextLayout {
public:
    /// The chain index of the first face in `faces` that provides `codePoint`; 0 when none does
    /// (the primary face then draws its missing-glyph box).
    static int FaceFor(char32_t codePoint, std::span<_TTF_Font* const> faces);
    /// True when `face` provides every character of `text` (line breaks aside).
    static bool Provides(_TTF_Font* face, std::string_view text);
    /// True when some character of `text` is missing from faces[0] but provided by a later face.
    static bool NeedsFallback(std::string_view text, std::span<_TTF_Font* const> faces);
    /// Number of characters of `text` that no face in `faces` provides (line breaks excluded).
    static int MissingGlyphs(std::string_view text, std::span<_TTF_Font* const> faces);
    /// Lines of `text` set in `faces` (all at one size, faces[0] the primary); `wrapPx` 0 breaks
    /// only at '\n'. A word wider than `wrapPx` is broken between characters.
    static std::vector<TextLine> Lay(std::string_view text, std::span<_TTF_Font* const> faces, int wrapPx);
};

} // namespace engine
