#pragma once
/// A look shared by many renderers (every copy of a template shares its material): a main
/// texture, a tint and a render queue. Changing it changes all of them; a renderer that
/// needs its own picture overrides the texture on itself instead.

#include <memory>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"

namespace engine {

/// The render queue of ordinary world drawing.
inline constexpr int RENDER_QUEUE_DEFAULT = 3000;

/// A shared look.
struct Material {
    TexturePtr mainTexture;                 ///< the picture (may be empty)
    Color color{};                          ///< tint multiplied with the renderer's colour
    int renderQueue = RENDER_QUEUE_DEFAULT; ///< higher queues draw over every lower one in their space
};

/// Shared ownership of a material.
using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
