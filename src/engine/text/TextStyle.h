#pragma once
/// How a piece of text looks when it is turned into pixels.

#include "engine/core/Math.h"

namespace engine {

/// Horizontal placement of text lines.
enum class ETextAlignment { Left, Center, Right };

/// A decoration drawn behind the glyphs.
enum class ETextEffect { None, Shadow, Outline };

/// Everything that changes the pixels of a text; two equal styles give equal pictures.
struct TextStyle {
    float fontSize = 32.0f;                  ///< line height in design pixels
    Color color{};                           ///< glyph colour (baked into the picture)
    bool bold = false;                       ///< use the bold face
    ETextEffect effect = ETextEffect::None;  ///< shadow or outline behind the glyphs
    Color effectColor{0.0f, 0.0f, 0.0f, 1.0f}; ///< colour of the shadow or outline
    float effectDistance = 2.0f;             ///< shadow offset or outline thickness, design pixels
    ETextAlignment alignment = ETextAlignment::Center; ///< placement of each line
    float wrapWidth = 0.0f;                  ///< wrap lines longer than this, design pixels (0: only at '\n')
    constexpr bool operator==(const TextStyle&) const = default;
};

} // namespace engine
