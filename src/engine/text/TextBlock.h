#pragma once
/// A text and its style, kept as a texture that is rasterised again only when the text,
/// the style or the pixel scale changes. Labels and text meshes are built on it.

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"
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

    /// The picture for the current text and style at `pixelScale` window pixels per design
    /// pixel, rasterised now if any of them changed; nullptr when there is nothing to show
    /// (empty text, no font).
    const Texture* Picture(float pixelScale);
    /// The picture at the scale the renderer last drew at (1 before any renderer drew).
    const Texture* Picture();
    /// What a list drawn into `target` needs: the picture, or, when the list is never put in
    /// pixels, only the size (measured without drawing where that can be done) and a texture
    /// that stands in for the picture. nullptr when there is nothing to show.
    const Texture* ForTarget(const DrawTarget& target);
    /// Size of the last picture or measure in design pixels (0 × 0 before the first one).
    Vec2 DesignSize() const { return size_; }
    /// How many times this block rasterised.
    int RasterizeCount() const { return count_; }

private:
    enum class EState { Stale, Measured, Drawn };

    std::string text_;
    TextStyle style_;
    TexturePtr texture_;
    Vec2 size_{};
    EState state_ = EState::Stale;
    float scale_ = 0.0f;
    int count_ = 0;
};

} // namespace engine
