#pragma once
/// A text and its style, kept as a texture that is rasterised again only when the text,
/// the style or the pixel scale changes. Labels and text meshes are built on it.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// Cached picture of one text.
class TextBlock {
public:
    TextBlock() = default;
    /// Copies text and style; the copy makes its own picture when first drawn.
    TextBlock(const TextBlock& other) : text_(other.text_), style_(other.style_) {}
    TextBlock& operator=(const TextBlock&) = delete;

    /// The text (UTF-8).
    const std::string& Text() const { return text_; }
    /// Changes the text; the same text again costs nothing.
    void SetText(std::string text);
    /// The style.
    const TextStyle& Style() const { return style_; }
    /// Changes the style; an equal style costs nothing.
    void SetStyle(const TextStyle& style);

    /// The picture for the current text, style and pixel scale, rasterised now if any of
    /// them changed; nullptr when there is nothing to show (empty text, no font).
    const Texture* Picture();
    /// Size of the last picture in design pixels (0 × 0 before the first one).
    Vec2 DesignSize() const { return size_; }
    /// How many times this block rasterised.
    int RasterizeCount() const { return count_; }

private:
    std::string text_;
    TextStyle style_;
    TexturePtr texture_;
    Vec2 size_{};
    bool dirty_ = true;
    std::uint64_t scaleRevision_ = 0;
    int count_ = 0;
};

} // namespace engine
