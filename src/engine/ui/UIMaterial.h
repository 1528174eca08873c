#pragma once
/// What a texture widget is drawn with: a picture and a tint, shared between widgets so
/// that swapping a material (a highlight) is one assignment.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

/// A material of texture widgets.
struct UIMaterial {
    std::string name{};   ///< for logs and tests
    TexturePtr mainTexture{}; ///< the picture (a widget's own main texture wins over it)
    Color tint{};         ///< multiplies the widget's colour
    SpriteId sprite = 0;  ///< atlas sprite shown when there is no picture
    int renderQueue = RENDER_QUEUE_DEFAULT; ///< above the default, drawn over every widget of a lower queue
};

/// Shared ownership of a material.
using UIMaterialPtr = std::shared_ptr<UIMaterial>;

} // namespace engine
