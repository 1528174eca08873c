#pragma once
/// Sizes of texts measured or drawn before, so that labels measured again (a stone's number
/// that comes back, a label rebuilt from a pool, a wrapped page of a scene built again) do
/// not load glyphs again: the faces are shared across sizes, and every size switch empties
/// SDL_ttf's glyph cache. Wrapped and broken texts get their size from their drawing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

/// Measured pixel sizes by text and the pixel sizes that shape it; owned by a FontLibrary and
/// forgotten with its faces.
class TextSizeCache {
public:
    /// What shapes a measured size besides the text; equal keys give equal sizes.
    struct Shape {
        int px = 0;      ///< font size in pixels
        int fx = 0;      ///< outline or shadow width in pixels (0: none)
        int effect = 0;  ///< the effect, as its enumerator's value
        bool bold = false;
        int wrap = 0;      ///< wrap width in pixels (0: none)
        int alignment = 0; ///< line placement, as its enumerator's value, for texts of several lines (else 0)
    };

    /// The size remembered for `text` in `shape`, if any.
    std::optional<std::pair<int, int>> Find(std::string_view text, const Shape& shape);
    /// Remembers `size` for `text` in `shape`.
    void Remember(std::string_view text, const Shape& shape, std::pair<int, int> size);
    /// Forgets every size (the fonts changed).
    void Clear() { sizes_.clear(); }

private:
    // Counting texts and ever-changing numbers must not grow it without end; starting over
    // costs one re-measure per label.
    static constexpr size_t kMaxSizes = 4096;

    std::string& KeyFor(std::string_view text, const Shape& shape);

    std::unordered_map<std::string, std::pair<int, int>> sizes_;
    std::string key_; // reused so that a hit allocates nothing
};

} // namespace engine
