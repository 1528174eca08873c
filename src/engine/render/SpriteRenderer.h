#pragma once
/// Shows one sprite of the art in the world, at its object's position, rotation and scale.

#include <string_view>

#include "engine/render/Renderable.h"

namespace engine {

/// Settings of a sprite renderer.
struct SpriteRendererDef {
    std::string_view sprite{};  ///< sprite name (assets/art/<name>.svg); empty: none
    Color color{};              ///< tint and alpha
    int sortingOrder = 0;       ///< higher draws on top
    Vec2 size{};                ///< world units before the object's scale; (0, 0): the art's size at 100 px per unit
    bool flipX = false;         ///< mirror left-right
    bool flipY = false;         ///< mirror top-bottom
    bool sliced = false;        ///< stretch by the art's nine-slice borders instead of scaling it whole
    bool fillsSideBars = false; ///< a backdrop: also drawn mirrored on either side of itself, into a wide window's side bars
};

/// A world-space sprite.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderable> {
public:
    SpriteRenderer() = default;
    /// A renderer with `def`'s settings.
    explicit SpriteRenderer(const SpriteRendererDef& def);

    /// The sprite shown (0: none).
    SpriteId Sprite() const { return sprite_; }
    /// Shows sprite `id` (0 hides the picture).
    void SetSprite(SpriteId id) { sprite_ = id; }
    /// Shows the sprite called `name`.
    void SetSprite(std::string_view name) { sprite_ = InternSprite(name); }
    /// Tint and alpha.
    Color GetColor() const { return color_; }
    /// Sets tint and alpha.
    void SetColor(Color c) { color_ = c; }
    /// Sorting order (higher on top).
    int SortingOrder() const { return sortingOrder_; }
    /// Sets the sorting order.
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Whether it draws (independent of the component's enabled flag).
    bool IsVisible() const { return visible_; }
    /// Shows or hides the picture.
    void SetVisible(bool visible) { visible_ = visible; }
    /// Mirrors left-right.
    void SetFlipX(bool flip) { flipX_ = flip; }
    /// Mirrors top-bottom.
    void SetFlipY(bool flip) { flipY_ = flip; }
    /// Whether mirrored left-right.
    bool FlipX() const { return flipX_; }
    /// Whether mirrored top-bottom.
    bool FlipY() const { return flipY_; }
    /// Sets the size in world units before the object's scale ((0, 0): the art's size).
    void SetSize(Vec2 size) { size_ = size; }
    /// The size in world units before the object's scale (the art's when none was set).
    Vec2 Size() const;
    /// Stretches by nine-slice borders (when the art has them).
    void SetSliced(bool sliced) { sliced_ = sliced; }
    /// Whether it also fills a wide window's side bars (see SpriteRendererDef).
    bool FillsSideBars() const { return fillsSideBars_; }
    /// Sets whether it also fills a wide window's side bars.
    void SetFillsSideBars(bool fills) { fillsSideBars_ = fills; }

    void Submit(DrawList& list) override;
    void SetAnimatedAlpha(float alpha) override { color_.a = alpha; }
    void SetAnimatedSprite(SpriteId sprite) override { sprite_ = sprite; }

private:
    SpriteId sprite_ = 0;
    Color color_{};
    int sortingOrder_ = 0;
    Vec2 size_{};
    bool visible_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    bool sliced_ = false;
    bool fillsSideBars_ = false;
};

} // namespace engine
