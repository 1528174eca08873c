#pragma once
/// A text widget. Its picture is rasterised only when the text or its look changes.

#include <string>

#include "engine/text/TextBlock.h"
#include "engine/ui/UIWidget.h"

namespace engine {

/// What a label does when its text does not fit its rectangle.
enum class ELabelOverflow {
    ResizeFreely,  ///< the rectangle takes the text's size
    ShrinkContent, ///< the text is scaled down (never up) to fit width and height
    ResizeHeight,  ///< lines wrap at the width; the height follows the text
};

/// A label.
class UILabel : public Cloneable<UILabel, UIWidget> {
public:
    UILabel() = default;
    /// A label showing `text` at `fontSize` design pixels.
    explicit UILabel(std::string text, float fontSize = 32.0f);

    float fontSize = 32.0f;                        ///< line height, design pixels
    bool bold = false;                             ///< bold face
    ETextEffect effect = ETextEffect::None;        ///< shadow or outline
    Color effectColor{0.0f, 0.0f, 0.0f, 1.0f};     ///< shadow or outline colour
    float effectDistance = 2.0f;                   ///< shadow offset or outline width, design pixels
    ETextAlignment alignment = ETextAlignment::Center; ///< line placement in the rectangle
    ELabelOverflow overflow = ELabelOverflow::ResizeFreely; ///< see ELabelOverflow

    /// The text (UTF-8).
    const std::string& Text() const { return block_.Text(); }
    /// Changes the text; the same text again costs nothing.
    void SetText(std::string text) { block_.SetText(std::move(text)); }
    /// Times this label rasterised its text.
    int RasterizeCount() const { return block_.RasterizeCount(); }
    /// The text's size in design pixels at the current settings and the renderer's pixel
    /// scale (measured without drawing where that can be done).
    Vec2 PrintedSize();

protected:
    /// Adds the text quad.
    void Build(DrawList& list, const DrawItem& base) override;
    /// Brings the picture up to date and resizes the rectangle when the overflow asks.
    void Prepare(const DrawTarget& target) override;

private:
    TextStyle CurrentStyle() const;
    Vec2 SizeFor(const DrawTarget& target);
    TextBlock block_;
};

} // namespace engine
