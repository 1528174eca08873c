#pragma once
/// Shows a texture (a photo face, a generated picture) in the world. The picture comes from
/// a shared Material unless this renderer overrides it, so one boss stone can wear a face
/// without changing the template every stone is copied from.

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace engine {

/// Settings of a texture renderer.
struct TextureRendererDef {
    MaterialPtr material{};  ///< shared look (made empty when not given)
    Vec2 size{1.0f, 1.0f};   ///< world units before the object's scale
    Color color{};           ///< tint and alpha
    int sortingOrder = 0;    ///< higher draws on top
    bool circleMask = false; ///< clip the picture to the inscribed circle
};

/// A world-space texture.
class TextureRenderer : public Cloneable<TextureRenderer, Renderable> {
public:
    TextureRenderer() : TextureRenderer(TextureRendererDef{}) {}
    /// A renderer with `def`'s settings.
    explicit TextureRenderer(const TextureRendererDef& def);

    /// The shared material (never null).
    const MaterialPtr& SharedMaterial() const { return material_; }
    /// Uses `material` (null: a fresh empty one).
    void SetSharedMaterial(MaterialPtr material);
    /// Shows `texture` on this renderer only (null: back to the material's).
    void SetTextureOverride(TexturePtr texture) { override_ = std::move(texture); }
    /// This renderer's own texture, or null.
    const TexturePtr& TextureOverride() const { return override_; }
    /// What is shown: the override, else the material's texture.
    const TexturePtr& MainTexture() const { return override_ ? override_ : material_->mainTexture; }

    /// Clips to the inscribed circle.
    void SetCircleMask(bool on) { circleMask_ = on; }
    /// Whether clipped to the circle.
    bool CircleMask() const { return circleMask_; }
    /// Sets the size in world units before the object's scale.
    void SetSize(Vec2 size) { size_ = size; }
    /// The size in world units before the object's scale.
    Vec2 Size() const { return size_; }
    /// Tint and alpha.
    Color GetColor() const { return color_; }
    /// Sets tint and alpha.
    void SetColor(Color c) { color_ = c; }
    /// Sorting order.
    int SortingOrder() const { return sortingOrder_; }
    /// Sets the sorting order.
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Whether it draws.
    bool IsVisible() const { return visible_; }
    /// Shows or hides the picture.
    void SetVisible(bool visible) { visible_ = visible; }

    void Submit(DrawList& list) override;
    void SetAnimatedAlpha(float alpha) override { color_.a = alpha; }

private:
    MaterialPtr material_;
    TexturePtr override_;
    Vec2 size_{1.0f, 1.0f};
    Color color_{};
    int sortingOrder_ = 0;
    bool circleMask_ = false;
    bool visible_ = true;
};

} // namespace engine
