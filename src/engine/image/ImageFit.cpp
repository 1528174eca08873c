/*
 * Reshapes RGBA pixels, four bytes each in tightly packed rows, by cropping and by shrinking.
 * ApplyFit chains the two steps, and each one returns the picture unchanged when it has nothing to
 * do or the picture is invalid.
 */
#include "engine/image/ImageFit.h"

#include <algorithm>
#include <cstring>

namespace engine {

Image CropToSquare(const Image& image) {
    if (!image.Valid() || image.width == image.height) return image;
    const int side = std::min(image.width, image.height);
    // Integer halving puts an odd leftover pixel on the right or bottom: 8 × 5 gives side 5 and x0
    // = 1, dropping one column on the left and two on the right.
    const int x0 = (image.width - side) / 2, y0 = (image.height - side) / 2;
    Image out;
    out.width = out.height = side;
    out.rgba.resize(static_cast<size_t>(side) * static_cast<size_t>(side) * 4u);
    const size_t row = static_cast<size_t>(side) * 4u;
    for (int y = 0; y < side; ++y)
        std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                    image.rgba.data() + (static_cast<size_t>(y0 + y) * static_cast<size_t>(image.width) + static_cast<size_t>(x0)) * 4u, row);
    return out;
}

Image ScaleToFit(const Image& image, int maxSide) {
    if (!image.Valid() || maxSide <= 0 || (image.width <= maxSide && image.height <= maxSide)) return image;
    const double factor = static_cast<double>(maxSide) / std::max(image.width, image.height);
    Image out;
    // Rounds to the nearest pixel but never to 0: 1000 × 2 with maxSide 100 has factor 0.1, so the
    // height comes to 0.7, truncates to 0 and is raised to 1.
    out.width = std::max(1, static_cast<int>(image.width * factor + 0.5));
    out.height = std::max(1, static_cast<int>(image.height * factor + 0.5));
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4u);
    // Each target pixel averages the source rectangle it covers (whole pixels; the last
    // row and column take what is left), weighting colour by alpha so that transparent
    // pixels do not darken the edges.
    for (int ty = 0; ty < out.height; ++ty) {
        // A range ends where the next one starts, so each source pixel is counted once: 5 rows
        // into 2 give 0–2 and 2–5, ends excluded. The long long product avoids int overflow, and
        // the max keeps n above zero for the division below.
        const int sy0 = static_cast<int>(static_cast<long long>(ty) * image.height / out.height);
        const int sy1 = std::max(sy0 + 1, static_cast<int>(static_cast<long long>(ty + 1) * image.height / out.height));
        for (int tx = 0; tx < out.width; ++tx) {
            const int sx0 = static_cast<int>(static_cast<long long>(tx) * image.width / out.width);
            const int sx1 = std::max(sx0 + 1, static_cast<int>(static_cast<long long>(tx + 1) * image.width / out.width));
            unsigned long long r = 0, g = 0, b = 0, a = 0, n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                const std::uint8_t* p = image.rgba.data() + (static_cast<size_t>(sy) * static_cast<size_t>(image.width) + static_cast<size_t>(sx0)) * 4u;
                for (int sx = sx0; sx < sx1; ++sx, p += 4) {
                    r += static_cast<unsigned long long>(p[0]) * p[3];
                    g += static_cast<unsigned long long>(p[1]) * p[3];
                    b += static_cast<unsigned long long>(p[2]) * p[3];
                    a += p[3];
                    ++n;
                }
            }
            std::uint8_t* q = out.rgba.data() + (static_cast<size_t>(ty) * static_cast<size_t>(out.width) + static_cast<size_t>(tx)) * 4u;
            // Adding half the divisor rounds to nearest. An opaque pixel with red 255 beside a
            // fully transparent one gives r = 65025 and a = 255, so red stays 255 while alpha
            // becomes (255 + 1) / 2 = 128. With a = 0 there is no colour to recover, and the guard
            // avoids dividing by zero.
            q[0] = a ? static_cast<std::uint8_t>((r + a / 2) / a) : 0;
            q[1] = a ? static_cast<std::uint8_t>((g + a / 2) / a) : 0;
            q[2] = a ? static_cast<std::uint8_t>((b + a / 2) / a) : 0;
            q[3] = static_cast<std::uint8_t>((a + n / 2) / n);
        }
    }
    return out;
}

Image ApplyFit(Image image, const ImageFit& fit) {
    // Cropping comes first so that maxSide applies to the square: 4000 × 3000 with maxSide 512
    // ends at 512 × 512, while scaling first would leave only 384 × 384.
    if (fit.squareCrop) image = CropToSquare(image);
    if (fit.maxSide > 0) image = ScaleToFit(image, fit.maxSide);
    return image;
}

} // namespace engine
