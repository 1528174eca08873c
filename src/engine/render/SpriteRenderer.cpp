#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const SpriteRendererDef& def)
    : sprite_(InternSprite(def.sprite)), color_(def.color), sortingOrder_(def.sortingOrder), size_(def.size),
      flipX_(def.flipX), flipY_(def.flipY), sliced_(def.sliced), fillsSideBars_(def.fillsSideBars) {}

Vec2 SpriteRenderer::Size() const {
    if (size_.x != 0.0f || size_.y != 0.0f) return size_;
    const Vec2 native = SpriteLibrary::NativeSize(sprite_);
    // Art 200 px wide becomes 2 units at 100 px per unit; missing art reports width 0 and falls
    // through.
    if (native.x > 0.0f) return native / PIXELS_PER_UNIT;
    // Missing art keeps a unit size, so debug builds can show where it should be.
    return sprite_ ? Vec2{1.0f, 1.0f} : Vec2{};
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!visible_ || !sprite_ || color_.a <= 0.0f) return;
    const Transform::Pose pose = GetTransform().WorldPose();
    const Vec2 size = Size();
    DrawItem& item = list.Emplace();
    item.space = EDrawSpace::World;
    item.order = sortingOrder_;
    item.kind = EDrawKind::Sprite;
    item.sprite = sprite_;
    item.center = pose.position.XY();
    item.size = {size.x * pose.scale.x * (flipX_ ? -1.0f : 1.0f), size.y * pose.scale.y * (flipY_ ? -1.0f : 1.0f)};
    item.rotation = pose.rotation;
    item.color = color_;
    if (sliced_) {
        if (const SpriteInfo* info = SpriteLibrary::Find(sprite_))
            for (int i = 0; i < 4; ++i) item.slice[i] = info->slice[static_cast<size_t>(i)] / PIXELS_PER_UNIT;
    }
    if (!fillsSideBars_) return;
    // Mirrored, the picture runs on across its own edges without a seam, so a window wider
    // than the phone shows the same sky and ground in its side bars instead of plain bars.
    item.overWindow = true;
    const DrawItem middle = item;
    // The copies overlap the middle a little: renderers round each picture's edges apart,
    // and a pixel left between them would show as a thin dark line.
    constexpr float OVERLAP = 0.02f;
    const float step = std::max(0.0f, std::fabs(middle.size.x) - OVERLAP);
    for (const float side : {-1.0f, 1.0f}) {
        DrawItem& copy = list.Emplace();
        copy = middle;
        copy.center.x += side * step;
        copy.size.x = -middle.size.x;
    }
}

} // namespace engine
