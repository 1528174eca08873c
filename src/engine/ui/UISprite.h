#pragma once
/// A sprite of the art atlas, by name: simple, nine-sliced, or partly filled (bars and the
/// countdown ring).

#include <string_view>

#include "engine/ui/UIWidget.h"

namespace engine {

/// How a sprite widget fills its rectangle.
enum class ESpriteType { Simple, Sliced, Filled };

/// A widget showing one atlas sprite.
class UISprite : public Cloneable<UISprite, UIWidget> {
public:
    UISprite() = default;
    /// A sprite widget showing `spriteName`, `w` × `h` design pixels.
    explicit UISprite(std::string_view spriteName, float w = 100.0f, float h = 100.0f);

    ESpriteType type = ESpriteType::Simple;     ///< simple, sliced or filled
    float border[4] = {0, 0, 0, 0};             ///< nine-slice borders left, top, right, bottom (design pixels)
    EFillMethod fillMethod = EFillMethod::Radial360; ///< how a filled sprite fills
    float fillAmount = 1.0f;                    ///< 0..1 shown of a filled sprite
    bool invert = false;                        ///< radial fills run counter-clockwise

    /// The sprite's name ("" for none).
    std::string_view SpriteName() const;
    /// Shows another sprite of the atlas.
    void SetSpriteName(std::string_view name);
    /// The interned id of the sprite.
    SpriteId Sprite() const { return sprite_; }
    /// Animation curves swap the sprite through this.
    void SetAnimatedSprite(SpriteId sprite) override { sprite_ = sprite; }

protected:
    /// Adds the sprite quad.
    void Build(DrawList& list, const DrawItem& base) override;

private:
    SpriteId sprite_ = 0;
};

} // namespace engine
