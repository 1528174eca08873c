#pragma once
/// Text in the world, sorted with the sprites: the HP number on every stone.

#include <string>

#include "engine/render/Renderable.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// World-space text centred on its object; bold with an outline unless told otherwise.
class TextMesh : public Cloneable<TextMesh, Renderable> {
public:
    TextMesh();

    /// The text shown.
    const std::string& Text() const { return block_.Text(); }
    /// Changes the text (rasterised on the next draw, and only if it changed).
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    /// The style (fontSize is the line height in design pixels: 100 per world unit).
    const TextStyle& Style() const { return block_.Style(); }
    /// Changes the style.
    void SetStyle(const TextStyle& style) { block_.SetStyle(style); }
    /// Glyph colour; the outline keeps its own.
    void SetColor(Color c);

    int sortingOrder = 0;       ///< order among the world's sprites; higher is on top
    float characterSize = 1.0f; ///< extra scale on top of the object's scale
    Color tint{};               ///< multiplies the whole picture (alpha fades it)

    /// Times the text was rasterised (tests check that unchanged text costs nothing).
    int RasterizeCount() const { return block_.RasterizeCount(); }
    /// Adds the text quad.
    void Submit(DrawList& list) override;
    /// Fades the text.
    void SetAnimatedAlpha(float alpha) override { tint.a = alpha; }

private:
    TextBlock block_;
};

} // namespace engine
