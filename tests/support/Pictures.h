#pragma once
// Pictures of one colour for the tests that store photos or hand one to a simulated camera.

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/image/Texture.h"

namespace test {

/// A `width`×`height` picture whose every pixel has the RGBA bytes `pixel`.
inline engine::Image Picture(int width, int height, std::array<std::uint8_t, 4> pixel) {
    engine::Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        for (size_t c = 0; c < 4; ++c) image.rgba[i + c] = pixel[c];
    return image;
}

/// A `width`×`height` opaque picture of `color`.
inline engine::Image OpaquePicture(int width, int height, engine::Color color) {
    return Picture(width, height,
                   std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(color.r * 255), static_cast<std::uint8_t>(color.g * 255),
                                               static_cast<std::uint8_t>(color.b * 255), 255});
}

} // namespace test
