#pragma once
// The boss screens' own pictures for texture widgets (the empty-slot, camera-reward and
// locked cells): our SVG art rasterised once into a texture. "UI/x" names the art "x",
// as the gallery's resource pictures are named.

#include <string_view>

#include "engine/image/Texture.h"

namespace game {

class BossPictures {
public:
    /// Pixels per design pixel of the rasterised pictures: sharp on a phone's screen.
    static constexpr float SCALE = 2.0f;

    /// The picture of art `name` ("UI/ui_hitbossA04" or "boss_cell_camera"), made on first
    /// use and shared; nullptr (one log line from the art library) when there is no art.
    static engine::TexturePtr Get(std::string_view name);
};

} // namespace game
